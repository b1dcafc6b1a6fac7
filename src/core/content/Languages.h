#pragma once
// The languages Tarameru writes its charts and windows in. Each one has a catalogue of the
// windows' texts (translations/tarameru_<code>.ts), a sign table and the words of a chart; the
// list below ties the three together, and the windows' language menu and the command-line tool's
// --lang read it.
#include "core/content/ChartWords.h"
#include "core/content/SignTable.h"

#include <span>
#include <string_view>

namespace tarameru {

struct Language {
    std::string_view code;       // ISO 639-1, as in the catalogue's file name: "en", "hi"
    std::string_view nativeName; // the language's name in itself, as the language menu lists it
    const SignTable& (*signTable)();
    const ChartWords& (*words)();
    // The column of the sign table that names the Bhava Lagna's sign ("Bhava Lagna Present In
    // Sign"): the English name in English, the Vedic name (मेष) in Hindi.
    SignColumn signNameColumn;
};

// Every language, English (the language the texts are written in) first.
std::span<const Language> Languages();

// The language of a code, or null when there is none.
const Language* FindLanguage(std::string_view code);

const Language& EnglishLanguage();

} // namespace tarameru
