/*
 * Tests the sign table returned by LoadSignTable along with the helpers that read it. Expected
 * attribute cells are compared against fixed rows by joining a range of columns with " | ". Row,
 * SignDetails and Cell must agree, and repeated loads must give one shared object. Signs and
 * columns outside the table must throw std::out_of_range. The five prose columns must keep their
 * length, sentence count, character set, form of address and uniqueness, checked with a local
 * sentence splitter that is tested on its own first.
 */
#include "core/content/SignTable.h"

#include <algorithm>
#include <set>
#include <stdexcept>
#include <string>
#include <vector>

#include <gtest/gtest.h>

namespace tarameru {
namespace {

// The cells of columns first … last of one sign, joined by " | ".
std::string JoinedCells(int sign, SignColumn first, SignColumn last)
{
    std::string joined;
    // Walking the enum by its integer value means each group's columns must be consecutive in
    // SignColumn, from first to last inclusive.
    for (int c = static_cast<int>(first); c <= static_cast<int>(last); ++c) {
        // The separator is written only between cells, so a one-column range gives the bare cell.
        // The group from VedicName to Colour gives seven fields, the last of which ("Red, Brown,
        // Copper") contains commas but no pipes. Since the empty check looks at the text so far,
        // an empty first cell would drop the next separator; RowsAndDetailsMatchTheCells requires
        // every cell to be non-empty.
        if (!joined.empty()) {
            joined += " | ";
        }
        // LoadSignTable is called once per cell; LoadingAgainGivesTheSameValues checks that every
        // call returns the same object.
        joined += LoadSignTable().Cell(static_cast<SignColumn>(c), sign);
    }
    return joined;
}

// A run of consecutive columns together with the joined text that each sign's row must produce for
// that run.
struct ColumnGroup {
    const char* name;
    SignColumn first;
    SignColumn last;
    // Indexed by sign number in table order: 0 is Aries and 11 is Pisces, so reordering these
    // strings would pair them with the wrong sign.
    std::array<const char*, kSignCount> rows; // the cells of each sign, joined by " | "
};

// The fixed attribute columns, one row per sign, exactly as they must read.
const ColumnGroup kAttributeGroups[] = {
    {"names, ruler, symbol, nature, colour", SignColumn::VedicName, SignColumn::Colour, {
        "Mesha | Aries | Ari | Mars | The Ram | Fire | Red, Brown, Copper",
        "Vrishabha | Taurus | Tau | Venus | The Bull | Earth | White",
        "Mithuna | Gemini | Gem | Mercury | The Twins | Air | Green",
        "Kataka | Cancer | Can | Moon | The Crab | Water | Pink",
        "Simha | Leo | Leo | Sun | The Lion | Fire | White",
        "Kanya | Virgo | Vir | Mercury | The Virgin | Earth | Multicolored",
        "Thula | Libra | Lib | Venus | The Balance | Air | Black",
        "Vrischika | Scorpio | Sco | Mars | The Scorpion | Water | Reddish Brown",
        "Dhanus | Sagittarius | Sag | Jupiter | The Archer | Fire | Yellowish brown",
        "Makara | Capricorn | Cap | Saturn | The Crocodile | Earth | Multicolored",
        "Kumbha | Aquarius | Aqu | Saturn | The Water Carrier | Air | Deep Brown",
        "Meena | Pisces | Pis | Jupiter | The Double Fish | Water | Blue",
    }},
    {"classification", SignColumn::TypeOfSign, SignColumn::ConstituentCharacter, {
        "Movable | Male | Night | Barren | Kshatriya | Dwara | Mineral (Dhatu)",
        "Fixed | Female | Night | Semi-Fruitful | Vaisya | Bahya | Vegetable (Moola)",
        "Mixed | Female | Night | Barren | Sudra | Garbha | Animal (Jeeva)",
        "Movable | Female | Night | Fruitful | Brahmana | Dwara | Mineral (Dhatu)",
        "Fixed | Male | Day | Barren | Kshatriya | Bahya | Vegetable (Moola)",
        "Mixed | Female | Day | Barren | Vaisya | Garbha | Animal (Jeeva)",
        "Movable | Male | Day | Semi-Fruitful | Sudra | Dwara | Mineral (Dhatu)",
        "Fixed | Female | Day | Fruitful | Brahmana | Bahya | Vegetable (Moola)",
        "Mixed | Male | Night | Semi-Fruitful | Kshatriya | Garbha | Animal (Jeeva)",
        "Movable | Female | Night | Barren | Vaisya | Dwara | Mineral (Dhatu)",
        "Fixed | Male | Day | Semi-Fruitful | Sudra | Bahya | Vegetable (Moola)",
        "Mixed | Female | Day | Fruitful | Brahmana | Garbha | Animal (Jeeva)",
    }},
    {"lucky items and body", SignColumn::LuckyDays, SignColumn::Physique, {
        "Monday, Tuesday | 9, 1 | East | Red, Brown, Copper | Coral | Head | Short",
        "Thursday, Friday | 2, 8 | South | Pink, Green | Diamond | Face | Short",
        "Monday, Wednesday | 3, 7 | West | Yellow, Purple, Blue | Emerald | Shoulders | Even",
        "Monday, Thursday | 2, 7, 9 | North | White, Red, Yellow | Pearl | Chest | Even",
        "Sunday, Monday | 1, 4, 5, 9 | East | Orange, Red, Green | Ruby | Heart & Stomach | Tall",
        "Wednesday, Friday | 2, 3, 5, 6 | South | Green | Emerald | Abdomen | Tall",
        "Friday, Wednesday, Thursday | 1, 2, 4 | West | White, Green, Yellow | Diamond | Lower Abdomen & Groin | Tall",
        "Monday, Tuesday, Thursday | 3, 7, 9 | North | Brown, Red, Yellow, White | Coral | External Genitalia | Tall",
        "Sunday, Thursday | 3, 5, 6, 8 | East | Yellow, Gray, Brown | Yellow Sapphire | Thighs | Even",
        "Saturday, Wednesday | 6, 8, 9 | South | Black, Blue | Blue Sapphire | Knees | Even",
        "Thursday, Friday, Saturday | 2, 3, 7, 9 | West | Blue, Black | Blue Sapphire | Calves | Short",
        "Thursday, Monday, Tuesday | 1, 3, 4 | North | Pink, Cream | Yellow Sapphire | Feet | Short",
    }},
    {"compatibility", SignColumn::CompatibleWith, SignColumn::NotCompatibleWith, {
        "Leo, Sagittarius, Gemini, Aquarius, Libra | Scorpio, Pisces, Cancer",
        "Cancer, Virgo, Scorpio, Capricorn, Pisces | Gemini, Aquarius, Libra",
        "Aries, Leo, Libra, Sagittarius, Aquarius | Taurus, Virgo, Capricorn",
        "Virgo, Scorpio, Capricorn, Pisces, Taurus | Aries, Leo, Sagittarius",
        "Libra, Sagittarius, Aquarius, Aries, Gemini | Scorpio, Pisces, Cancer",
        "Scorpio, Capricorn, Pisces, Cancer | Gemini, Aquarius, Libra",
        "Sagittarius, Aquarius, Aries, Gemini, Leo | Taurus, Virgo, Capricorn",
        "Capricorn, Pisces, Taurus, Cancer, Virgo | Aries, Leo, Sagittarius",
        "Aquarius, Aries, Gemini, Leo, Libra | Scorpio, Pisces, Cancer",
        "Pisces, Taurus, Cancer, Virgo, Scorpio | Gemini, Aquarius, Libra",
        "Aquarius, Libra, Gemini | Taurus, Virgo, Capricorn",
        "Taurus, Cancer, Virgo, Scorpio, Capricorn | Aries, Leo, Sagittarius",
    }},
};

TEST(SignTable, AttributeCellsReadExactlyAsWritten)
{
    for (const auto& group : kAttributeGroups) {
        for (int sign = 0; sign < kSignCount; ++sign) {
            // The trace names the group and the sign, so a failing comparison shows which of the
            // 48 rows is wrong.
            SCOPED_TRACE(std::string(group.name) + ", sign " + std::to_string(sign));
            // Comparing whole joined rows also catches a cell shifted into a neighbouring column,
            // which a check of one cell at a time might pass.
            EXPECT_EQ(JoinedCells(sign, group.first, group.last), group.rows[static_cast<std::size_t>(sign)]);
        }
    }
}

TEST(SignTable, RowsAndDetailsMatchTheCells)
{
    const auto& table = LoadSignTable();
    for (int sign = 0; sign < kSignCount; ++sign) {
        SCOPED_TRACE(sign);
        // Row returns a sign's cells indexed by column, and SignDetails(sign) must return the same
        // sequence.
        const auto row = table.Row(sign);
        const auto details = SignDetails(sign);
        for (int c = 0; c < kSignColumnCount; ++c) {
            const auto column = static_cast<std::size_t>(c);
            EXPECT_EQ(row[column], table.Cell(static_cast<SignColumn>(c), sign));
            EXPECT_EQ(details[column], row[column]);
            // The non-empty check also keeps JoinedCells' separators in place, because its
            // empty-string test then happens only before the first cell.
            EXPECT_FALSE(row[column].empty());
        }
    }
    // A Bhava Lagna in Aries, and one in the last row.
    const auto aries = table.Row(0);
    // Row 0 must be Aries, which fixes the order of rows that kAttributeGroups assumes.
    EXPECT_EQ(aries[static_cast<std::size_t>(SignColumn::VedicName)], "Mesha");
    EXPECT_EQ(aries[static_cast<std::size_t>(SignColumn::RulingPlanet)], "Mars");
    EXPECT_EQ(aries[static_cast<std::size_t>(SignColumn::Symbol)], "The Ram");
    EXPECT_EQ(aries[static_cast<std::size_t>(SignColumn::Nature)], "Fire");
    // Row 11 is the last row; CellsOutsideTheTable shows that 12 is already out of range.
    const auto pisces = table.Row(11);
    EXPECT_EQ(pisces[static_cast<std::size_t>(SignColumn::EnglishName)], "Pisces");
    EXPECT_EQ(pisces[static_cast<std::size_t>(SignColumn::NotCompatibleWith)], "Aries, Leo, Sagittarius");
}

TEST(SignTable, LoadingAgainGivesTheSameValues)
{
    // The values are compared first, and then the address, which shows that LoadSignTable hands
    // back one shared table rather than building a new one.
    const auto first = LoadSignTable().Row(4);
    const auto& again = LoadSignTable();
    EXPECT_EQ(again.Row(4), first);
    EXPECT_EQ(&again, &LoadSignTable());
}

TEST(SignTable, RejectsSignsAndColumnsOutsideTheTable)
{
    const auto& table = LoadSignTable();
    // Both ends of the sign range are probed: -1 just below the first row and 12 just past the
    // last.
    EXPECT_THROW(table.Cell(SignColumn::EnglishName, -1), std::out_of_range);
    EXPECT_THROW(table.Cell(SignColumn::EnglishName, 12), std::out_of_range);
    EXPECT_THROW(table.Row(12), std::out_of_range);
    EXPECT_THROW(SignDetails(-1), std::out_of_range);
    // Columns are probed the same way by casting kSignColumnCount and -1 to SignColumn.
    EXPECT_THROW(table.Cell(static_cast<SignColumn>(kSignColumnCount), 0), std::out_of_range);
    EXPECT_THROW(table.Cell(static_cast<SignColumn>(-1), 0), std::out_of_range);
}

// Sentences end in . ! or ? followed by a blank or the end of the text.
std::vector<std::string> Sentences(std::string_view text)
{
    std::vector<std::string> sentences;
    std::size_t start = 0;
    for (std::size_t i = 0; i < text.size(); ++i) {
        const char ch = text[i];
        // A terminator counts only when followed by a blank or the end of the text, so a decimal
        // point such as the one in "1.5" does not split a sentence.
        if ((ch == '.' || ch == '!' || ch == '?') && (i + 1 == text.size() || text[i + 1] == ' ')) {
            sentences.emplace_back(text.substr(start, i + 1 - start));
            // Skips the terminator and one blank. At the end of the text start goes past its size,
            // which is harmless because the loop stops there. Text after the last terminator is
            // never stored.
            start = i + 2;
        }
    }
    return sentences;
}

TEST(SignTable, SentencesAreCountedByTheirEnds)
{
    EXPECT_EQ(Sentences("You are. You may! You?").size(), 3u);
    // "1.5" does not split, "times." ends one sentence, and the trailing "Done" has no terminator
    // and is dropped, which gives 1.
    EXPECT_EQ(Sentences("You are 1.5 times. Done").size(), 1u);
    EXPECT_EQ(Sentences("").size(), 0u);
}

TEST(SignTable, PredictionTextsKeepTheirShape)
{
    struct Range {
        SignColumn column;
        std::size_t minChars, maxChars, minSentences, maxSentences;
    };
    // Per-column bounds, all inclusive, on character count and on sentence count as returned by
    // Sentences.
    const Range ranges[] = {
        {SignColumn::Looks, 103, 221, 2, 5},
        {SignColumn::NatureText, 515, 883, 11, 16},
        {SignColumn::CareerAndFinance, 126, 282, 2, 5},
        {SignColumn::LoveAndDomesticLife, 140, 324, 3, 6},
        {SignColumn::Health, 81, 166, 2, 4},
    };
    const auto& table = LoadSignTable();
    // Collects every prose text across all columns and signs so that a repeat anywhere can be
    // detected.
    std::set<std::string_view> seen;
    for (const auto& range : ranges) {
        for (int sign = 0; sign < kSignCount; ++sign) {
            const auto text = table.Cell(range.column, sign);
            SCOPED_TRACE("column " + std::to_string(static_cast<int>(range.column)) + ", sign " +
                         std::to_string(sign) + ": " + std::string(text));
            EXPECT_GE(text.size(), range.minChars);
            EXPECT_LE(text.size(), range.maxChars);
            const auto sentences = Sentences(text);
            EXPECT_GE(sentences.size(), range.minSentences);
            EXPECT_LE(sentences.size(), range.maxSentences);

            // One paragraph of plain text, ending with its last sentence.
            EXPECT_TRUE(std::all_of(text.begin(), text.end(),
                                    [](char ch) { return ch >= ' ' && ch <= '~'; }));
            // With no double blanks, each sentence after the first starts right after a single
            // blank, so the "You " prefix check below sees its first word.
            EXPECT_EQ(text.find("  "), std::string_view::npos);
            // ASSERT ends the whole test on an empty text, before back() could be called on it.
            ASSERT_FALSE(text.empty());
            EXPECT_TRUE(text.back() == '.' || text.back() == '!' || text.back() == '?');

            // Addressed to the reader: most sentences open with "You".
            const auto addressed = std::count_if(sentences.begin(), sentences.end(),
                                                 [](const std::string& s) { return s.rfind("You ", 0) == 0; });
            // Requires a strict majority; for example, 5 sentences need at least 3 that open with
            // "You ".
            EXPECT_GT(2 * static_cast<std::size_t>(addressed), sentences.size());

            // insert reports false for a text already seen, in this column or in another one.
            EXPECT_TRUE(seen.insert(text).second) << "the same text appears twice";
        }
    }
    // 5 columns times 12 signs is 60, so this size means that no two texts are equal.
    EXPECT_EQ(seen.size(), 60u);
}

TEST(SignTable, PredictionTextsBelongToTheirSign)
{
    const auto& table = LoadSignTable();
    // rfind with position 0 is a starts-with check, so it returns 0 only when the text begins with
    // that sentence.
    EXPECT_EQ(table.Cell(SignColumn::Looks, 0).rfind("You may be slim and of medium complexion.", 0), 0u);
    EXPECT_EQ(table.Cell(SignColumn::CareerAndFinance, 0).rfind("You are ambitious by nature.", 0), 0u);

    // Each health text names the part of the body its sign governs ("Heart & Stomach" → "stomach").
    for (int sign = 0; sign < kSignCount; ++sign) {
        std::string part(table.Cell(SignColumn::PartOfTheBody, sign));
        // Keeps the last word of the cell: "Lower Abdomen & Groin" gives "Groin". For a one-word
        // cell such as "Head", rfind returns npos, and npos + 1 wraps to 0, so the whole cell is
        // kept.
        part = part.substr(part.rfind(' ') + 1);
        // Lowercases ASCII letters only, so "Groin" becomes "groin" to match its use in the middle
        // of a sentence.
        std::transform(part.begin(), part.end(), part.begin(), [](unsigned char ch) {
            return static_cast<char>(ch >= 'A' && ch <= 'Z' ? ch - 'A' + 'a' : ch);
        });
        SCOPED_TRACE(part);
        // A plain substring search, so the part may appear inside a longer word.
        EXPECT_NE(table.Cell(SignColumn::Health, sign).find(part), std::string_view::npos);
    }
}

} // namespace
} // namespace tarameru
