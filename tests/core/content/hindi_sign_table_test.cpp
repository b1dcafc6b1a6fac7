#include "core/content/HindiSignTable.h"

#include "core/content/SignTable.h"

#include <algorithm>
#include <map>
#include <optional>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include <gtest/gtest.h>

namespace tarameru {
namespace {

// The code points of a UTF-8 text, or nothing when the bytes are not well-formed UTF-8
// (stray continuation bytes, truncated sequences, overlong forms, surrogates, > U+10FFFF).
std::optional<std::u32string> DecodeUtf8(std::string_view text)
{
    std::u32string out;
    std::size_t i = 0;
    while (i < text.size()) {
        const auto lead = static_cast<unsigned char>(text[i]);
        int length = 0;
        char32_t cp = 0;
        char32_t minimum = 0;
        if (lead < 0x80) {
            length = 1, cp = lead;
        } else if ((lead & 0xE0) == 0xC0) {
            length = 2, cp = lead & 0x1Fu, minimum = 0x80;
        } else if ((lead & 0xF0) == 0xE0) {
            length = 3, cp = lead & 0x0Fu, minimum = 0x800;
        } else if ((lead & 0xF8) == 0xF0) {
            length = 4, cp = lead & 0x07u, minimum = 0x10000;
        } else {
            return std::nullopt;
        }
        if (i + static_cast<std::size_t>(length) > text.size()) {
            return std::nullopt;
        }
        for (int k = 1; k < length; ++k) {
            const auto next = static_cast<unsigned char>(text[i + static_cast<std::size_t>(k)]);
            if ((next & 0xC0) != 0x80) {
                return std::nullopt;
            }
            cp = (cp << 6) | (next & 0x3Fu);
        }
        if (cp < minimum || cp > 0x10FFFF || (cp >= 0xD800 && cp <= 0xDFFF)) {
            return std::nullopt;
        }
        out.push_back(cp);
        i += static_cast<std::size_t>(length);
    }
    return out;
}

TEST(HindiSignTableUtf8, DecoderRejectsMalformedBytes)
{
    EXPECT_EQ(DecodeUtf8("मेष"), std::u32string(U"मेष"));
    EXPECT_EQ(DecodeUtf8("a, 9"), std::u32string(U"a, 9"));
    EXPECT_FALSE(DecodeUtf8("\xE0\xA4")); // मेष cut inside its first character
    EXPECT_FALSE(DecodeUtf8("\xA4\xAE"));  // continuation bytes without a lead byte
    EXPECT_FALSE(DecodeUtf8("\xC0\xAF"));  // overlong '/'
    EXPECT_FALSE(DecodeUtf8("\xED\xA0\x80")); // a surrogate
    EXPECT_FALSE(DecodeUtf8("\xF4\x90\x80\x80")); // above U+10FFFF
}

bool IsDevanagari(char32_t c)
{
    return c >= 0x0900 && c <= 0x097F;
}

bool IsAsciiLetter(char32_t c)
{
    return (c >= U'a' && c <= U'z') || (c >= U'A' && c <= U'Z');
}

// The items of a list cell: one text with ", " between the items.
std::vector<std::string_view> Items(std::string_view cell)
{
    std::vector<std::string_view> items;
    std::size_t start = 0;
    for (std::size_t comma = cell.find(", "); comma != std::string_view::npos; comma = cell.find(", ", start)) {
        items.push_back(cell.substr(start, comma - start));
        start = comma + 2;
    }
    items.push_back(cell.substr(start));
    return items;
}

std::string Where(int sign, SignColumn column)
{
    return "sign " + std::to_string(sign) + ", column " + std::to_string(static_cast<int>(column));
}

// Columns that are the English text unchanged: the same lucky digits and the Latin key.
bool KeepsTheEnglishText(SignColumn column)
{
    return column == SignColumn::LuckyNumbers || column == SignColumn::Abbreviation;
}

constexpr SignColumn kPredictionColumns[] = {SignColumn::Looks, SignColumn::NatureText, SignColumn::CareerAndFinance,
                                             SignColumn::LoveAndDomesticLife, SignColumn::Health};

// Every cell is non-empty, well-formed UTF-8 on one line. A translated cell is written in
// Devanagari — no Latin letter left over from the English, no mojibake or other script, no
// English full stop where Hindi writes the danda — and differs from the English cell; the two
// kept columns equal the English ones byte for byte.
TEST(HindiSignTable, EveryCellIsOneLineOfDevanagariOrTheKeptEnglishText)
{
    const auto& hindi = HindiSignTable();
    const auto& english = LoadSignTable();
    for (int sign = 0; sign < kSignCount; ++sign) {
        for (int c = 0; c < kSignColumnCount; ++c) {
            const auto column = static_cast<SignColumn>(c);
            SCOPED_TRACE(Where(sign, column));
            const std::string_view cell = hindi.Cell(column, sign);
            ASSERT_FALSE(cell.empty());
            const auto decoded = DecodeUtf8(cell);
            ASSERT_TRUE(decoded) << "not UTF-8";
            EXPECT_EQ(cell.find_first_of("\r\n\t"), std::string_view::npos);
            EXPECT_FALSE(cell.front() == ' ' || cell.back() == ' ') << "blank at an end";
            if (KeepsTheEnglishText(column)) {
                EXPECT_EQ(cell, english.Cell(column, sign));
                continue;
            }
            EXPECT_NE(cell, english.Cell(column, sign));
            EXPECT_TRUE(std::any_of(decoded->begin(), decoded->end(), IsDevanagari));
            for (const char32_t ch : *decoded) {
                const bool allowed =
                    IsDevanagari(ch) || (ch < 0x80 && !IsAsciiLetter(ch) && ch != U'.' && ch != U'\'');
                EXPECT_TRUE(allowed) << "U+" << std::hex << static_cast<unsigned>(ch) << " in: " << cell;
            }
        }
    }
}

// Each prediction text is one paragraph to the reader of about the length of the English text of
// the same cell (counted in code points), ends in a danda and addresses the reader as आप. Catches
// a text put in the wrong column or sign (a short health note where the long nature text
// belongs), a truncated text, and a text left in the third person.
TEST(HindiSignTable, PredictionTextsAreAboutAsLongAsTheEnglishOnes)
{
    const auto& hindi = HindiSignTable();
    const auto& english = LoadSignTable();
    for (int sign = 0; sign < kSignCount; ++sign) {
        for (const auto column : kPredictionColumns) {
            SCOPED_TRACE(Where(sign, column));
            const std::string_view text = hindi.Cell(column, sign);
            const auto hindiLength = DecodeUtf8(text).value_or(U"").size();
            const auto englishLength = DecodeUtf8(english.Cell(column, sign)).value_or(U"").size();
            ASSERT_GT(englishLength, 0u);
            const double ratio = static_cast<double>(hindiLength) / static_cast<double>(englishLength);
            EXPECT_GE(ratio, 0.5) << hindiLength << " against " << englishLength;
            EXPECT_LE(ratio, 2.0) << hindiLength << " against " << englishLength;
            EXPECT_TRUE(text.ends_with("।")) << text;
            EXPECT_NE(text.find("आप"), std::string_view::npos) << text;
        }
    }
}

TEST(HindiSignTable, NoPredictionTextIsRepeated)
{
    const auto& hindi = HindiSignTable();
    std::map<std::string_view, std::string> seen;
    for (int sign = 0; sign < kSignCount; ++sign) {
        for (const auto column : kPredictionColumns) {
            const auto [it, fresh] = seen.emplace(hindi.Cell(column, sign), Where(sign, column));
            EXPECT_TRUE(fresh) << Where(sign, column) << " repeats " << it->second;
        }
    }
}

// The standard Hindi names of the signs, Aries … Pisces.
constexpr std::array<std::string_view, kSignCount> kHindiSignNames{
    "मेष", "वृषभ", "मिथुन", "कर्क", "सिंह", "कन्या", "तुला", "वृश्चिक", "धनु", "मकर", "कुंभ", "मीन"};

TEST(HindiSignTable, VedicNamesAreTheStandardHindiNamesInSignOrder)
{
    for (int sign = 0; sign < kSignCount; ++sign) {
        EXPECT_EQ(HindiSignTable().Cell(SignColumn::VedicName, sign), kHindiSignNames[static_cast<std::size_t>(sign)])
            << "sign " << sign;
    }
}

// A closed vocabulary: English term → the one Hindi term for it.
using Vocabulary = std::vector<std::pair<std::string_view, std::string_view>>;

Vocabulary SignVocabulary()
{
    Vocabulary words;
    for (int sign = 0; sign < kSignCount; ++sign) {
        words.emplace_back(LoadSignTable().Cell(SignColumn::EnglishName, sign),
                           kHindiSignNames[static_cast<std::size_t>(sign)]);
    }
    return words;
}

const Vocabulary kPlanets{{"Sun", "सूर्य"}, {"Moon", "चंद्र"},  {"Mars", "मंगल"},    {"Mercury", "बुध"},
                          {"Jupiter", "गुरु"}, {"Venus", "शुक्र"}, {"Saturn", "शनि"}};
const Vocabulary kElements{{"Fire", "अग्नि"}, {"Earth", "पृथ्वी"}, {"Air", "वायु"}, {"Water", "जल"}};
const Vocabulary kModalities{{"Movable", "चर"}, {"Fixed", "स्थिर"}, {"Mixed", "द्विस्वभाव"}};
const Vocabulary kWeekdays{{"Sunday", "रविवार"},   {"Monday", "सोमवार"}, {"Tuesday", "मंगलवार"},
                           {"Wednesday", "बुधवार"}, {"Thursday", "गुरुवार"}, {"Friday", "शुक्रवार"},
                           {"Saturday", "शनिवार"}};
const Vocabulary kDirections{{"East", "पूर्व"}, {"South", "दक्षिण"}, {"West", "पश्चिम"}, {"North", "उत्तर"}};

// The English term a Hindi term stands for, or "?" when the vocabulary lacks it.
std::string_view BackToEnglish(const Vocabulary& words, std::string_view hindi)
{
    const auto it = std::find_if(words.begin(), words.end(), [&](const auto& w) { return w.second == hindi; });
    return it == words.end() ? std::string_view("?") : it->first;
}

// The list cells whose items are standard terms: each Hindi item, read back through its
// vocabulary, gives the English cell item for item, in the same order. Catches a wrong ruler, a
// day, direction or sign swapped for another, a sign dropped from or added to a list.
TEST(HindiSignTable, StandardTermsReadBackToTheEnglishCells)
{
    const Vocabulary signs = SignVocabulary();
    const std::pair<SignColumn, const Vocabulary*> columns[] = {
        {SignColumn::RulingPlanet, &kPlanets},       {SignColumn::Nature, &kElements},
        {SignColumn::TypeOfSign, &kModalities},      {SignColumn::LuckyDays, &kWeekdays},
        {SignColumn::BestDirection, &kDirections},   {SignColumn::CompatibleWith, &signs},
        {SignColumn::NotCompatibleWith, &signs},
    };
    for (const auto& [column, words] : columns) {
        for (int sign = 0; sign < kSignCount; ++sign) {
            SCOPED_TRACE(Where(sign, column));
            std::vector<std::string_view> readBack;
            for (const auto item : Items(HindiSignTable().Cell(column, sign))) {
                readBack.push_back(BackToEnglish(*words, item));
            }
            EXPECT_EQ(readBack, Items(LoadSignTable().Cell(column, sign)));
        }
    }
}

// The other worded columns: across the twelve signs each English item is always given the same
// Hindi word and no two English items share one, item for item in the same order. The two colour
// columns share one vocabulary. Catches a cell copied into the wrong row (its items then stand
// for two English words), a term worded two ways, and a list that lost or gained an item.
TEST(HindiSignTable, OtherTermsAreWordedTheSameWayEverywhere)
{
    const std::vector<std::vector<SignColumn>> vocabularies = {
        {SignColumn::EnglishName},
        {SignColumn::Symbol},
        {SignColumn::Colour, SignColumn::LuckyColours},
        {SignColumn::Gender},
        {SignColumn::BestPeriodOfActivity},
        {SignColumn::BarrenOrFruitful},
        {SignColumn::Caste},
        {SignColumn::Position},
        {SignColumn::ConstituentCharacter},
        {SignColumn::LuckyGemstone},
        {SignColumn::PartOfTheBody},
        {SignColumn::Physique},
    };
    for (const auto& columns : vocabularies) {
        std::map<std::string_view, std::string_view> toHindi;
        std::map<std::string_view, std::string_view> toEnglish;
        for (const auto column : columns) {
            for (int sign = 0; sign < kSignCount; ++sign) {
                SCOPED_TRACE(Where(sign, column));
                const auto englishItems = Items(LoadSignTable().Cell(column, sign));
                const auto hindiItems = Items(HindiSignTable().Cell(column, sign));
                ASSERT_EQ(hindiItems.size(), englishItems.size());
                for (std::size_t i = 0; i < englishItems.size(); ++i) {
                    const auto [h, newEnglish] = toHindi.emplace(englishItems[i], hindiItems[i]);
                    EXPECT_EQ(h->second, hindiItems[i]) << englishItems[i] << " is worded two ways";
                    const auto [e, newHindi] = toEnglish.emplace(hindiItems[i], englishItems[i]);
                    EXPECT_EQ(e->second, englishItems[i]) << hindiItems[i] << " stands for two words";
                }
            }
        }
    }
}

} // namespace
} // namespace tarameru
