/*
 * Builds the English sign table at compile time from five column groups, each a twelve-row array
 * in sign order (row 0 Aries through row 11 Pisces), and merges them row by row into
 * SignTable::Cells. The merged table is one constexpr object, and LoadSignTable returns it by
 * reference. Cell and Row read from it after range checks that throw std::out_of_range, and
 * SignDetails copies a row into owned strings. The source groups are split only for readability;
 * which column a text lands in is decided solely by its place in BuildCells's brace list.
 */
#include "core/content/SignTable.h"

#include <stdexcept>
#include <string>

namespace tarameru {

namespace {

// clang-format off

// Names, ruler, symbol, element and colour.
struct NameColumns {
    // `nature` holds the element (Fire, Earth, Air, Water) and is a different column from the
    // prediction text `nature` further down. `abbreviation` uses the same three letters as the
    // English ChartWords positionSigns, so changing one without the other makes them disagree.
    std::string_view vedicName, englishName, abbreviation, rulingPlanet, symbol, nature, colour;
};
// The row index is the sign index used by Cell and Row, and every group below must list its rows
// in this same order. For example, row 4 is Leo with ruler Sun and element Fire. Too many rows
// fail to compile, but too few compile and leave the missing signs' cells empty.
constexpr std::array<NameColumns, kSignCount> kNames{{
    // Vedic name  English name   abbr.  ruler      symbol               element  colour
    {"Mesha",     "Aries",       "Ari", "Mars",    "The Ram",           "Fire",  "Red, Brown, Copper"},
    {"Vrishabha", "Taurus",      "Tau", "Venus",   "The Bull",          "Earth", "White"},
    {"Mithuna",   "Gemini",      "Gem", "Mercury", "The Twins",         "Air",   "Green"},
    {"Kataka",    "Cancer",      "Can", "Moon",    "The Crab",          "Water", "Pink"},
    {"Simha",     "Leo",         "Leo", "Sun",     "The Lion",          "Fire",  "White"},
    {"Kanya",     "Virgo",       "Vir", "Mercury", "The Virgin",        "Earth", "Multicolored"},
    {"Thula",     "Libra",       "Lib", "Venus",   "The Balance",       "Air",   "Black"},
    {"Vrischika", "Scorpio",     "Sco", "Mars",    "The Scorpion",      "Water", "Reddish Brown"},
    {"Dhanus",    "Sagittarius", "Sag", "Jupiter", "The Archer",        "Fire",  "Yellowish brown"},
    {"Makara",    "Capricorn",   "Cap", "Saturn",  "The Crocodile",     "Earth", "Multicolored"},
    {"Kumbha",    "Aquarius",    "Aqu", "Saturn",  "The Water Carrier", "Air",   "Deep Brown"},
    {"Meena",     "Pisces",      "Pis", "Jupiter", "The Double Fish",   "Water", "Blue"},
}};

// Classification: movable/fixed/mixed, gender, when the sign is strong, fertility, caste, the
// door (Dwara), outer (Bahya) or inner (Garbha) position, and the mineral/vegetable/animal triad.
struct ClassColumns {
    // The strings are shown exactly as written, and none of these values is checked against a
    // fixed list.
    std::string_view typeOfSign, gender, bestPeriodOfActivity, barrenOrFruitful, caste, position,
        constituentCharacter;
};
// Three columns move together in steps of three signs. For row i, typeOfSign, position and
// constituentCharacter are the (i mod 3)th of Movable/Fixed/Mixed, Dwara/Bahya/Garbha and
// Mineral/Vegetable/Animal. For example, row 7 (Scorpio) gives 7 mod 3 = 1, which yields Fixed,
// Bahya and Vegetable (Moola).
constexpr std::array<ClassColumns, kSignCount> kClasses{{
    {"Movable", "Male",   "Night", "Barren",        "Kshatriya", "Dwara",  "Mineral (Dhatu)"},
    {"Fixed",   "Female", "Night", "Semi-Fruitful", "Vaisya",    "Bahya",  "Vegetable (Moola)"},
    {"Mixed",   "Female", "Night", "Barren",        "Sudra",     "Garbha", "Animal (Jeeva)"},
    {"Movable", "Female", "Night", "Fruitful",      "Brahmana",  "Dwara",  "Mineral (Dhatu)"},
    {"Fixed",   "Male",   "Day",   "Barren",        "Kshatriya", "Bahya",  "Vegetable (Moola)"},
    {"Mixed",   "Female", "Day",   "Barren",        "Vaisya",    "Garbha", "Animal (Jeeva)"},
    {"Movable", "Male",   "Day",   "Semi-Fruitful", "Sudra",     "Dwara",  "Mineral (Dhatu)"},
    {"Fixed",   "Female", "Day",   "Fruitful",      "Brahmana",  "Bahya",  "Vegetable (Moola)"},
    {"Mixed",   "Male",   "Night", "Semi-Fruitful", "Kshatriya", "Garbha", "Animal (Jeeva)"},
    {"Movable", "Female", "Night", "Barren",        "Vaisya",    "Dwara",  "Mineral (Dhatu)"},
    {"Fixed",   "Male",   "Day",   "Semi-Fruitful", "Sudra",     "Bahya",  "Vegetable (Moola)"},
    {"Mixed",   "Female", "Day",   "Fruitful",      "Brahmana",  "Garbha", "Animal (Jeeva)"},
}};

// Lucky items, the part of the body the sign governs, and the build of the body.
struct LuckColumns {
    // Lists such as days, numbers and colours are a single string with ", " between the items, not
    // separate cells. A caller that needs the items one by one has to split on that separator.
    std::string_view luckyDays, luckyNumbers, bestDirection, luckyColours, luckyGemstone, partOfTheBody,
        physique;
};
// bestDirection cycles East, South, West, North every four signs, so row i takes item i mod 4. For
// example, row 9 (Capricorn) gives 9 mod 4 = 1, which is South. partOfTheBody runs from head
// (Aries) to feet (Pisces) in sign order, and physique is symmetric about the middle (Short,
// Short, Even, Even, Tall ×4, Even, Even, Short, Short).
constexpr std::array<LuckColumns, kSignCount> kLuck{{
    {"Monday, Tuesday",             "9, 1",       "East",  "Red, Brown, Copper",        "Coral",           "Head",                  "Short"},
    {"Thursday, Friday",            "2, 8",       "South", "Pink, Green",               "Diamond",         "Face",                  "Short"},
    {"Monday, Wednesday",           "3, 7",       "West",  "Yellow, Purple, Blue",      "Emerald",         "Shoulders",             "Even"},
    {"Monday, Thursday",            "2, 7, 9",    "North", "White, Red, Yellow",        "Pearl",           "Chest",                 "Even"},
    {"Sunday, Monday",              "1, 4, 5, 9", "East",  "Orange, Red, Green",        "Ruby",            "Heart & Stomach",       "Tall"},
    {"Wednesday, Friday",           "2, 3, 5, 6", "South", "Green",                     "Emerald",         "Abdomen",               "Tall"},
    {"Friday, Wednesday, Thursday", "1, 2, 4",    "West",  "White, Green, Yellow",      "Diamond",         "Lower Abdomen & Groin", "Tall"},
    {"Monday, Tuesday, Thursday",   "3, 7, 9",    "North", "Brown, Red, Yellow, White", "Coral",           "External Genitalia",    "Tall"},
    {"Sunday, Thursday",            "3, 5, 6, 8", "East",  "Yellow, Gray, Brown",       "Yellow Sapphire", "Thighs",                "Even"},
    {"Saturday, Wednesday",         "6, 8, 9",    "South", "Black, Blue",               "Blue Sapphire",   "Knees",                 "Even"},
    {"Thursday, Friday, Saturday",  "2, 3, 7, 9", "West",  "Blue, Black",               "Blue Sapphire",   "Calves",                "Short"},
    {"Thursday, Monday, Tuesday",   "1, 3, 4",    "North", "Pink, Cream",               "Yellow Sapphire", "Feet",                  "Short"},
}};

// Signs that agree and disagree with this one.
struct CompatibilityColumns {
    // Both lists are plain text made of English sign names joined by ", "; they are not sign
    // indices.
    std::string_view compatibleWith, notCompatibleWith;
};
// notCompatibleWith repeats every four signs: the water signs for rows 0, 4 and 8, the air signs
// for rows 1, 5 and 9, the earth signs for rows 2, 6 and 10, and the fire signs for rows 3, 7 and
// 11. The compatible lists vary in length; row 10 (Aquarius) has three names and row 5 (Virgo) has
// four.
constexpr std::array<CompatibilityColumns, kSignCount> kCompatibility{{
    {"Leo, Sagittarius, Gemini, Aquarius, Libra",   "Scorpio, Pisces, Cancer"},
    {"Cancer, Virgo, Scorpio, Capricorn, Pisces",   "Gemini, Aquarius, Libra"},
    {"Aries, Leo, Libra, Sagittarius, Aquarius",    "Taurus, Virgo, Capricorn"},
    {"Virgo, Scorpio, Capricorn, Pisces, Taurus",   "Aries, Leo, Sagittarius"},
    {"Libra, Sagittarius, Aquarius, Aries, Gemini", "Scorpio, Pisces, Cancer"},
    {"Scorpio, Capricorn, Pisces, Cancer",          "Gemini, Aquarius, Libra"},
    {"Sagittarius, Aquarius, Aries, Gemini, Leo",   "Taurus, Virgo, Capricorn"},
    {"Capricorn, Pisces, Taurus, Cancer, Virgo",    "Aries, Leo, Sagittarius"},
    {"Aquarius, Aries, Gemini, Leo, Libra",         "Scorpio, Pisces, Cancer"},
    {"Pisces, Taurus, Cancer, Virgo, Scorpio",      "Gemini, Aquarius, Libra"},
    {"Aquarius, Libra, Gemini",                     "Taurus, Virgo, Capricorn"},
    {"Taurus, Cancer, Virgo, Scorpio, Capricorn",   "Aries, Leo, Sagittarius"},
}};

// clang-format on

// The five prediction texts of each sign, addressed to the reader: looks, nature, career and
// finance, love and domestic life, health. Each is one paragraph, shaped by the sign's ruler,
// element and the part of the body it governs.
struct PredictionColumns {
    // These five fields come before the compatibility pair in each built row, even though
    // kCompatibility is declared above. Cell order follows BuildCells, not the order in which the
    // groups are declared.
    std::string_view looks, nature, careerAndFinance, loveAndDomesticLife, health;
};
// The sign-name comments between entries are not checked. Only the position of an entry decides
// its sign, so inserting or dropping one entry shifts every later sign's texts. Each literal
// becomes one cell unchanged; no line breaks or formatting are added.
constexpr std::array<PredictionColumns, kSignCount> kPredictions{{
    // Aries
    {
        "You may be slim and of medium complexion. You are likely to be rather short, with a lean and wiry frame, a long face and bright, restless eyes. You may carry a small scar or mark on the head or brow.",
        "You are energetic, bold and quick to act. You are a natural pioneer who likes to be first in whatever you try. You may start many projects with great zeal and lose interest once the challenge is gone. You are frank and direct, and you say what you think without weighing your words. You may have a quick temper, but your anger passes as fast as it rises. You are generous and forgive easily. You dislike taking orders and prefer to lead. You are courageous in a crisis and rarely give up when you are opposed. You may act in haste and regret it later. You are fond of sport, adventure and anything that tests your strength. You are honest and expect honesty from others. You may need to learn patience to turn your great drive into lasting results.",
        "You are ambitious by nature. You may do well in the army, the police, engineering, surgery, sport or any field that calls for courage and initiative. You earn money quickly but may spend it just as fast, so you should save with care.",
        "You are ardent and impulsive in love and may fall for someone at first sight. You may marry early or after a whirlwind courtship. You are protective of your family, though your temper can cause quarrels at home. You may be closer to your mother than to your father, and your children may be lively and independent.",
        "You may suffer from headaches, fevers and injuries to the head or face. You are prone to cuts, burns and inflammation, so you should avoid haste and overwork.",
    },
    // Taurus
    {
        "You are likely to be short and sturdy, with a thick neck and broad shoulders. You may have a fair complexion, a full face, large attractive eyes and a pleasant smile.",
        "You are patient, steady and reliable. You are slow to begin but hard to stop once you have made up your mind. You may be very stubborn when others try to push you. You love comfort, good food, music and beautiful things. You are practical and like to see solid results for your effort. You are loyal to your friends and keep your promises. You may be slow to anger, but when you are roused your temper is fierce. You are calm in a crisis and give others a sense of security. You dislike sudden change and prefer familiar routines. You may be possessive of your belongings and of the people you love. You are artistic and have a fine sense of colour and form. You may need to guard against laziness and overindulgence.",
        "You are a careful and patient worker who builds wealth slowly and surely. You may do well in banking, finance, agriculture, property, music, the arts, fashion or the food trade. You are good at saving and rarely waste money.",
        "You are affectionate, loyal and sensual in love. You may take your time to commit, but once you do you are devoted for life. You are happiest in a comfortable, well-kept home. You may receive support from your mother and gain through family property. You are a caring parent who gives your children security.",
        "You may be prone to ailments of the face, throat, neck, tonsils and thyroid. You are also likely to gain weight easily, so you should watch your diet.",
    },
    // Gemini
    {
        "You are likely to be of even, medium height with a slender, upright build and long arms. You may have a fair complexion, a lively face and quick, expressive eyes that rarely stay still.",
        "You are intelligent, curious and quick witted. You love learning and talking, and you may know a little about a great many subjects. You are adaptable and can handle several tasks at once. You may be restless and get bored easily when life becomes routine. You are a witty companion and can charm almost anyone with your words. You are logical and like to analyse ideas rather than feelings. You may change your mind often and find it hard to decide. You are youthful in spirit and often look younger than your age. You enjoy travel, books, puzzles and news. You may be nervous and prone to worry when you have too much to think about. You are skilled with your hands as well as your mind. You may need to finish what you start before you move on to the next thing.",
        "You are well suited to writing, journalism, teaching, trade, sales, accountancy, communication and travel. You may have more than one source of income at the same time. You are clever with money but should avoid speculation and scattered spending.",
        "You are playful and light-hearted in love and need a partner who is also a friend. You may have several romances before you settle down. You are happiest with someone who shares your interests and conversation. You may have close ties with your brothers and sisters, and you are a cheerful, encouraging parent.",
        "You may suffer from nervous strain, coughs, asthma and ailments of the lungs, shoulders and arms. You are helped by regular rest and fresh air.",
    },
    // Cancer
    {
        "You are likely to be of even, medium height with a rounded body and a full, moon-like face. You may have a pale or fair complexion and soft, gentle eyes.",
        "You are sensitive, emotional and caring. You are deeply attached to your home, your family and your past. You may have moods that change like the phases of the Moon. You are intuitive and quickly sense what others feel. You are kind and protective toward anyone who is weak or in need. You may be shy at first and hide your feelings behind a guarded manner. You are imaginative and have an excellent memory. You may hold on to old hurts for a long time. You are thrifty and like to keep things that have meaning for you. You are tenacious and rarely let go of what you want. You may worry too much about those you love. You are happiest when you feel safe and needed.",
        "You are suited to nursing, catering, hotels, property, shipping, dairy, social work and any trade that serves the public. You may earn well through business and are careful with money, saving steadily for the future.",
        "You are tender and devoted in love and seek emotional security above all. You may marry for comfort and companionship more than passion. You are deeply attached to your mother and your home. You are a loving and protective parent, and family life is the centre of your world.",
        "You may suffer from ailments of the chest, breasts and stomach, such as indigestion and colds. You are sensitive to worry, which can upset your digestion.",
    },
    // Leo
    {
        "You are likely to be tall and well built, with broad shoulders and a proud, upright bearing. You may have a ruddy or golden complexion, a broad face and large, confident eyes.",
        "You are proud, generous and full of dignity. You like to be at the centre of attention and you often are. You are a natural leader who takes charge without being asked. You may be warm-hearted and loyal to those who respect you. You are honest and open, and you dislike anything mean or petty. You may be vain and sensitive to criticism. You are brave and will fight for what you believe in. You love luxury, display and a grand style of living. You may be stubborn and hard to move once you have decided. You are creative and have a flair for drama. You are generous with your time and money, sometimes to excess. You may need to learn that others also deserve their share of praise.",
        "You are suited to government service, politics, management, administration, the theatre and any position of authority. You may earn well and spend lavishly, so you should plan ahead for leaner times.",
        "You are passionate, romantic and loyal in love. You may expect admiration from your partner and give great warmth in return. You are proud of your family and your home. You may have few children, but you are a generous and proud parent who wants the best for them.",
        "You may be prone to ailments of the heart, spine and upper stomach, and to high blood pressure. You should avoid overexertion and keep a steady routine.",
    },
    // Virgo
    {
        "You are likely to be tall and slim, with a neat, well-proportioned body. You may have a clear complexion, a youthful face and bright, intelligent eyes.",
        "You are practical, modest and methodical. You have a sharp eye for detail and notice what others miss. You are analytical and like to understand how things work. You may be a perfectionist who is rarely satisfied with your own work. You are helpful and find real joy in serving others. You may be critical of others and of yourself. You are neat, tidy and well organised. You are cautious and think before you act. You may worry too much about small matters. You are shy and reserved with strangers but loyal to your friends. You are clever with words and figures. You may need to relax and accept that nothing is perfect.",
        "You are suited to accountancy, research, medicine, nursing, editing, teaching, science and clerical work. You may be thrifty and careful with money, and you are good at keeping accounts and budgets.",
        "You are shy and cautious in love and may wait a long time before you commit. You are faithful and show your love through practical care. You may be critical of your partner, so you should learn to be gentle. You are a dutiful child and a careful, attentive parent.",
        "You may suffer from ailments of the abdomen and intestines, such as indigestion. You are prone to nervous tension and should keep a simple, regular diet.",
    },
    // Libra
    {
        "You are likely to be tall and graceful, with a well-shaped body. You may have a fair complexion, a pleasing oval face, fine features and attractive eyes.",
        "You are charming, polite and diplomatic. You love harmony and try to keep the peace wherever you are. You are fair-minded and weigh both sides of every question. You may take a long time to make decisions. You are sociable and enjoy good company. You have a fine sense of beauty and love art, music and elegance. You may depend too much on the approval of others. You are romantic and idealistic. You dislike quarrels and rough manners. You may avoid unpleasant tasks and put them off. You are a good partner in work and in life. You are just and will not tolerate unfairness.",
        "You are suited to law, diplomacy, the arts, design, fashion, trade and partnerships of every kind. You may earn well through cooperation with others, but you should guard against spending on luxuries.",
        "You are romantic and affectionate, and marriage is very important to you. You may seek a partner who is refined and beautiful. You are happiest in a harmonious home free of quarrels. You are a gentle parent, and you may be closer to your father than to your mother.",
        "You may suffer from ailments of the kidneys, lower back, bladder and groin. You are helped by drinking plenty of water and keeping a balanced life.",
    },
    // Scorpio
    {
        "You are likely to be tall and strongly built, with a firm jaw. You may have a dark or medium complexion, thick eyebrows and deep, piercing eyes.",
        "You are intense, determined and secretive. You feel everything deeply, though you show little on the surface. You are strong willed and rarely give up once you have set a goal. You may be suspicious of others until they have earned your trust. You are loyal to your friends and unforgiving to your enemies. You have great powers of endurance and recovery. You are perceptive and can read people easily. You may be jealous and possessive. You are drawn to mysteries, research and hidden things. You are brave in a crisis and keep calm under pressure. You may hold a grudge for a long time. You are capable of deep change and renewal when you choose.",
        "You are suited to research, investigation, surgery, medicine, insurance, mining, the police and secret work. You may earn money through inheritance, partners or other people's resources, and you keep your finances private.",
        "You are passionate and deeply loyal in love. You may be jealous and demand total devotion. You are intensely private about your family affairs. You may face some tension with your partner's family, but you are a fiercely protective parent.",
        "You may be prone to ailments of the external genitalia, bladder and rectum, and to piles. You are also at risk of infections and accidents.",
    },
    // Sagittarius
    {
        "You are likely to be of even, well-proportioned build with strong thighs. You may have a fair complexion, a long, open face, a high forehead and cheerful eyes.",
        "You are optimistic, honest and generous. You love freedom and dislike being tied down. You are philosophical and enjoy thinking about the meaning of life. You may be interested in religion, law and higher learning. You are frank and may speak the truth without tact. You are cheerful and bring good humour wherever you go. You love travel and long journeys to distant places. You may be restless and impatient with routine. You are just and have a strong sense of right and wrong. You are kind and will help anyone in need. You may promise more than you can deliver. You are a natural teacher and guide to others.",
        "You are suited to teaching, law, religion, publishing, banking, travel and sport. You may earn well and have good fortune with money, but you should avoid gambling and careless generosity.",
        "You are warm and sincere in love but value your freedom. You may marry someone from a different background or a distant place. You are loyal and generous to your family. You are a cheerful parent who encourages your children to learn and explore.",
        "You may suffer from ailments of the hips, thighs and liver, and from sciatica or rheumatism. You should take care not to overeat.",
    },
    // Capricorn
    {
        "You are likely to be of even height with a thin, bony frame and a long face. You may have a dark or dull complexion, prominent teeth and serious, deep-set eyes.",
        "You are serious, disciplined and ambitious. You work hard and patiently toward long-term goals. You are practical and rarely take foolish risks. You may be reserved and find it hard to show your feelings. You are responsible and take your duties seriously. You respect tradition and authority. You may be cautious and even pessimistic at times. You are thrifty and careful with your resources. You are persistent and keep going when others give up. You may seem cold, but you are loyal to those close to you. You often achieve your greatest success later in life. You may need to make more time for rest and pleasure.",
        "You are suited to administration, government, management, engineering, mining, agriculture and any work that needs patience and organisation. You may build wealth slowly through steady effort and careful saving.",
        "You are cautious and serious in love and may marry late or to someone older. You are loyal and dutiful as a partner. You take your family responsibilities seriously. You may have a strict manner with your children, but you work hard to secure their future.",
        "You may suffer from ailments of the knees, joints, bones, skin and teeth. You are prone to colds and rheumatism, so you should keep warm.",
    },
    // Aquarius
    {
        "You are likely to be short and of a sturdy build, with a broad face. You may have a fair or medium complexion, fine hair and calm, thoughtful eyes.",
        "You are independent, original and humane. You think for yourself and dislike following the crowd. You are friendly and care about the welfare of people in general. You may be interested in science, new ideas and social reform. You are loyal to your principles and hard to sway. You may appear detached and cool in your emotions. You are patient and can work for a long time on a cause. You may be stubborn when your ideas are challenged. You are honest and tolerant of others. You enjoy solitude as well as group work. You may be eccentric in your habits. You are a good friend and a wise adviser.",
        "You are suited to science, research, technology, electronics, social work, astrology and public service. You may earn through group enterprises, but you are not greatly driven by money and should plan your savings.",
        "You are friendly and faithful in love but need personal space. You may marry someone who is first of all a friend. You are fair and tolerant at home. You may have few children, and you treat them as equals and encourage their independence.",
        "You may suffer from ailments of the calves, ankles and circulation, such as cramps or varicose veins. You are also prone to nervous strain.",
    },
    // Pisces
    {
        "You are likely to be short and plump, with small hands and feet. You may have a fair, soft complexion, a round face and large, dreamy eyes.",
        "You are gentle, kind and sensitive. You are compassionate and feel the pain of others as your own. You are imaginative and have a rich inner life. You may be drawn to music, poetry, religion and spiritual study. You are modest and content with simple things. You may lack confidence and be easily discouraged. You are generous and can be taken advantage of by others. You are intuitive and often sense things before they happen. You may drift and find it hard to make firm decisions. You are adaptable and fit in almost anywhere. You may need time alone to recover your strength. You are loyal and devoted to those you love.",
        "You are suited to medicine, nursing, charity, religion, music, art, film, shipping and any work near water. You may be generous with money and should keep careful accounts to avoid loss.",
        "You are tender, romantic and devoted in love. You may idealise your partner and be hurt when reality falls short. You are a caring, gentle presence at home. You love your children deeply and may spoil them with kindness.",
        "You may suffer from ailments of the feet and lymph, and from colds and fluid retention. You should avoid alcohol and rest your feet often.",
    },
}};

// Runs during constant evaluation to produce kSignTable, so a bad index into any group array is a
// compile error rather than a runtime fault. Each pass of the loop reads the same row s from all
// five groups and writes the full row s of the table.
constexpr SignTable::Cells BuildCells()
{
    // Value-initialized, so every view starts empty, and any column the brace list below leaves
    // out stays empty.
    SignTable::Cells cells{};
    // The loop bound is the table's row count, and each group array has kSignCount rows, so the
    // two counts must match for every s to be a valid row in all five groups.
    for (std::size_t s = 0; s < cells.size(); ++s) {
        const auto& n = kNames[s];
        const auto& c = kClasses[s];
        const auto& l = kLuck[s];
        const auto& p = kPredictions[s];
        const auto& m = kCompatibility[s];
        // Position k in this list is the value Cell returns for the SignColumn whose integer value
        // is k: 7 name fields, 7 class fields, 7 luck fields, 5 prediction texts and 2
        // compatibility lists make 28. For example, l.luckyNumbers is the 16th item and lands at
        // index 15, and p.looks lands at index 21. Reordering items here moves texts to other
        // columns without any compile error.
        cells[s] = {
            n.vedicName, n.englishName, n.abbreviation, n.rulingPlanet, n.symbol, n.nature, n.colour,
            c.typeOfSign, c.gender, c.bestPeriodOfActivity, c.barrenOrFruitful, c.caste, c.position,
            c.constituentCharacter,
            l.luckyDays, l.luckyNumbers, l.bestDirection, l.luckyColours, l.luckyGemstone, l.partOfTheBody,
            l.physique,
            p.looks, p.nature, p.careerAndFinance, p.loveAndDomesticLife, p.health,
            m.compatibleWith, m.notCompatibleWith,
        };
    }
    // The result is copied into kSignTable's constant initializer, so these locals do not outlive
    // constant evaluation.
    return cells;
}

// Constant-initialized, so the table already exists before any dynamic initialization runs.
// Callers in other static initializers can use it without ordering concerns, and its views refer
// to literals with static storage.
constexpr SignTable kSignTable{BuildCells()};

// Turns a caller's int sign index into an array index, or throws std::out_of_range. For example,
// -1 gives "sign index -1 is outside 0 to 11", and 12 is rejected the same way. Row and Cell both
// go through this check, so any table reached through SignTable, English or Hindi, rejects the
// same indices.
std::size_t CheckedSign(int signIndex)
{
    // Negative values are rejected before the cast below, because -1 converted to std::size_t
    // would wrap to a huge index instead of failing.
    if (signIndex < 0 || signIndex >= kSignCount) {
        throw std::out_of_range("sign index " + std::to_string(signIndex) + " is outside 0 to 11");
    }
    return static_cast<std::size_t>(signIndex);
}

} // namespace

// Checks the column first and then the sign, so an input bad in both reports only the column. The
// check catches a SignColumn built by casting an integer outside 0 to kSignColumnCount − 1. The
// returned view points into constant literal data and stays valid for the rest of the run.
std::string_view SignTable::Cell(SignColumn column, int signIndex) const
{
    // The enumerator's integer value is the column's index within a row, as laid out by
    // BuildCells.
    const int c = static_cast<int>(column);
    if (c < 0 || c >= kSignColumnCount) {
        throw std::out_of_range("sign table column " + std::to_string(c) + " does not exist");
    }
    // Indexes by sign first and then by column, which matches the row-per-sign layout that
    // BuildCells writes.
    return cells_[CheckedSign(signIndex)][static_cast<std::size_t>(c)];
}

// Checks only the sign and returns a copy of the row's array of views, not of the texts. The views
// still point into the table's literals, so holding the copy is enough to keep reading them.
std::array<std::string_view, kSignColumnCount> SignTable::Row(int signIndex) const
{
    // The whole row comes back in column order, so an index into the returned array has the same
    // meaning as a SignColumn value.
    return cells_[CheckedSign(signIndex)];
}

// Returns the single compile-time table by reference, so every call yields the same object and
// nothing is built at run time. The language list stores this function's address as the English
// signTable entry.
const SignTable& LoadSignTable()
{
    // The English table only; the Hindi table comes from HindiSignTable, and callers pick between
    // them through the Language record.
    return kSignTable;
}

// Copies each cell of one English row into an owned std::string, so the result no longer depends
// on any view. It always reads the English table, whatever language is selected elsewhere. A bad
// index throws the same std::out_of_range as Row, before anything is copied.
std::array<std::string, kSignColumnCount> SignDetails(int signIndex)
{
    const auto row = LoadSignTable().Row(signIndex);
    std::array<std::string, kSignColumnCount> details;
    // Covers all kSignColumnCount columns, so empty cells are copied as empty strings rather than
    // skipped, and details[c] matches column c.
    for (std::size_t c = 0; c < row.size(); ++c) {
        details[c] = std::string(row[c]);
    }
    return details;
}

} // namespace tarameru
