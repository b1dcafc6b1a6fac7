/*
 * Holds the English and Hindi word sets as two constant ChartWords objects and hands each out by
 * reference. Each object is filled by position, in the member order of ChartWords: sign names,
 * position signs, body names, body captions, month names, hemispheres, retrograde mark, Bhava
 * Lagna mark, then the captions. Entries inside each array must follow the sign order, the body
 * order, N S E W, and kReadableDetailColumns, because only their position ties a word to its
 * meaning. Too many entries fail to compile, but too few leave the missing ones as empty views
 * with no error.
 */
#include "core/content/ChartWords.h"

namespace tarameru {

namespace {

// clang-format off

constexpr ChartWords kEnglish{
    {"Aries", "Taurus", "Gemini", "Cancer", "Leo", "Virgo", "Libra", "Scorpio", "Sagittarius", "Capricorn",
     "Aquarius", "Pisces"},
    {"Ari", "Tau", "Gem", "Can", "Leo", "Vir", "Lib", "Sco", "Sag", "Cap", "Aqu", "Pis"},
    {"Sun", "Moon", "Mercury", "Venus", "Mars", "Jupiter", "Saturn", "Rahu", "Ketu", "Asc"},
    {"Surya/Sun", "Chandra/Moon", "Budha/Mercury", "Shukra/Venus", "Mangala/Mars", "Guru/Jupiter", "Shani/Saturn",
     "Rahu/North Node", "Ketu/South node", "Asc/Lagna"},
    monthNames,
    {"N", "S", "E", "W"},
    " (R) ",
    "BL",
    {
        "Name", "Born", "Place", "Clock", ", daylight saving", "zone pair %1 h %2 min",
        "Positions", "retrograde", "Chart", "Arudhas", "(house:sign number)",
        "Sunrise", "Sunset", "Note",
        "the Sun does not rise or set here on one of these days; sunrise is taken as six hours before local noon",
        "Day counted", "from the sunrise of %1, %2 minutes before the birth",
        "Sun at sunrise", "Ghati Lagna", "Hora Lagna", "Bhava Lagna", "Bhava Lagna in",
        {"Vedic name", "Ruling planet", "Symbol", "Nature", "Colour", "Type of sign", "Gender", "Best period",
         "Barren/fruitful", "Caste", "Position", "Constituent", "Lucky days", "Lucky numbers", "Best direction",
         "Lucky colours", "Lucky gemstone", "Part of the body", "Physique", "Compatible with", "Not compatible",
         "Looks", "Nature", "Career", "Love, home", "Health"},
    },
};

// The full Hindi names stand in the chart lines and as the captions of the positions (the Hindi
// name alone, not "सूर्य/Sun"); a position text names its sign in full, as Hindi has no
// customary three-letter forms of the signs.
constexpr ChartWords kHindi{
    {"मेष", "वृषभ", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"},
    {"मेष", "वृषभ", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"},
    {"सूर्य", "चंद्र", "बुध", "शुक्र", "मंगल", "गुरु", "शनि", "राहु", "केतु", "लग्न"},
    {"सूर्य", "चंद्र", "बुध", "शुक्र", "मंगल", "गुरु", "शनि", "राहु", "केतु", "लग्न"},
    {"जनवरी", "फ़रवरी", "मार्च", "अप्रैल", "मई", "जून", "जुलाई", "अगस्त", "सितंबर", "अक्टूबर", "नवंबर", "दिसंबर"},
    {"उत्तर", "दक्षिण", "पूर्व", "पश्चिम"},
    " (व) ",
    "भा.ल.",
    {
        "नाम", "जन्म", "स्थान", "समय क्षेत्र", ", डेलाइट सेविंग टाइम", "क्षेत्र अंतर %1 घं %2 मि",
        "ग्रह स्थिति", "वक्री", "कुंडली", "आरूढ़", "(भाव:राशि संख्या)",
        "सूर्योदय", "सूर्यास्त", "टिप्पणी",
        "इनमें से किसी एक दिन यहाँ सूर्य उदय या अस्त नहीं होता; सूर्योदय स्थानीय मध्याह्न से छह घंटे पहले माना गया है",
        "दिन की गणना", "%1 के सूर्योदय से, जन्म से %2 मिनट पहले",
        "सूर्योदय पर सूर्य", "घटी लग्न", "होरा लग्न", "भाव लग्न", "भाव लग्न की राशि",
        {"वैदिक नाम", "राशि स्वामी", "प्रतीक", "तत्व", "रंग", "राशि का प्रकार", "लिंग", "बली समय",
         "उर्वरता", "वर्ण", "स्थिति", "प्रकृति", "शुभ दिन", "शुभ अंक", "शुभ दिशा",
         "शुभ रंग", "शुभ रत्न", "शरीर का अंग", "कद-काठी", "अनुकूल राशियाँ", "प्रतिकूल राशियाँ",
         "रूप-रंग", "स्वभाव", "करियर और धन", "प्रेम और गृहस्थ जीवन", "स्वास्थ्य"},
    },
};

// clang-format on

} // namespace

// Returns the same static constant object on every call, and its views point into string literals,
// so the reference and its texts stay valid for the whole run. Languages.cpp stores this
// function's address in its `const ChartWords& (*)()` slot, so the signature has to stay as it is.
// The English month names come from the `monthNames` constant in scope rather than from a literal
// list here.
const ChartWords& EnglishChartWords()
{
    return kEnglish;
}

// Works the same way as the English accessor: it returns one static object and is also stored by
// address in the language list. Its captions use the same %1 and %2 places as the English
// captions, so a caller fills both languages with the same arguments.
const ChartWords& HindiChartWords()
{
    return kHindi;
}

} // namespace tarameru
