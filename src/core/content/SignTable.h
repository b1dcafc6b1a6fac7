#pragma once
// The built-in table that describes each of the twelve signs: names, ruler, symbol and
// classifications, lucky days, numbers, colours and gemstone, the part of the body it governs,
// five short prediction texts (looks, nature, career and finance, love and domestic life,
// health) and the signs it agrees and disagrees with.
//
// Twelve rows in sign order (index 0 Aries … 11 Pisces), 28 text columns in the order below,
// which is also the order of ChartTexts::bhavaLagnaDetails. Lists inside a cell are one text
// with ", " between the items. The table is fixed at compile time and never changes.
#include "core/base/Zodiac.h"

#include <array>
#include <string>
#include <string_view>

namespace tarameru {

inline constexpr int kSignColumnCount = 28; // columns of the sign attribute table

enum class SignColumn : int {
    VedicName,
    EnglishName,
    Abbreviation, // equals signAbbreviations; not shown anywhere
    RulingPlanet, // equals signLords
    Symbol,
    Nature, // the element: Fire, Earth, Air, Water
    Colour,
    TypeOfSign,
    Gender,
    BestPeriodOfActivity,
    BarrenOrFruitful,
    Caste,
    Position,
    ConstituentCharacter,
    LuckyDays,
    LuckyNumbers,
    BestDirection,
    LuckyColours,
    LuckyGemstone,
    PartOfTheBody,
    Physique,
    Looks,               // prediction text: build, height, complexion, face and eyes
    NatureText,          // prediction text: temperament and character
    CareerAndFinance,    // prediction text: suitable professions, handling of money
    LoveAndDomesticLife, // prediction text: love, marriage, parents and children
    Health,              // prediction text: weak parts of the body, likely ailments
    CompatibleWith,
    NotCompatibleWith,
};
static_assert(static_cast<int>(SignColumn::NotCompatibleWith) + 1 == kSignColumnCount);

class SignTable {
public:
    using Cells = std::array<std::array<std::string_view, kSignColumnCount>, kSignCount>;

    constexpr explicit SignTable(const Cells& cells) : cells_(cells) {}

    // The text of one cell. Throws std::out_of_range for a sign index outside 0 … 11 or a
    // column outside the 28 listed, rather than reading past the table.
    std::string_view Cell(SignColumn column, int signIndex) const;

    // The whole row of one sign, in column order. Throws std::out_of_range as Cell does.
    std::array<std::string_view, kSignColumnCount> Row(int signIndex) const;

private:
    Cells cells_;
};

// The sign table. It is constant data: every call returns the same table.
const SignTable& LoadSignTable();

// The row of one sign as owned texts, in the form ChartTexts::bhavaLagnaDetails keeps them.
// Throws std::out_of_range for a sign index outside 0 … 11.
std::array<std::string, kSignColumnCount> SignDetails(int signIndex);

} // namespace tarameru
