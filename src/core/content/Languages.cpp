#include "core/content/Languages.h"

#include "core/content/HindiSignTable.h"

#include <array>

namespace tarameru {

namespace {

// One line per language; a new language adds its catalogue, its sign table and chart words, and
// a line here.
constexpr std::array<Language, 2> kLanguages{{
    {"en", "English", &LoadSignTable, &EnglishChartWords, SignColumn::EnglishName},
    {"hi", "हिन्दी", &HindiSignTable, &HindiChartWords, SignColumn::VedicName},
}};

} // namespace

std::span<const Language> Languages()
{
    return kLanguages;
}

const Language* FindLanguage(std::string_view code)
{
    for (const Language& language : kLanguages) {
        if (language.code == code)
            return &language;
    }
    return nullptr;
}

const Language& EnglishLanguage()
{
    return kLanguages.front();
}

} // namespace tarameru
