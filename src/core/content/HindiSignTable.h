#pragma once
// The sign table in Hindi (Devanagari, UTF-8): the same twelve rows in sign order and the same
// 28 columns as LoadSignTable(), each cell worded as a Hindi-speaking astrologer would put it
// and the five prediction texts of each sign written in Hindi, addressed to the reader (आप).
//
// Every cell carries the meaning of the English cell: the same ruler, days, direction, colours,
// gemstone and signs. Two columns are the English ones unchanged: Lucky Numbers (the same
// digits) and Abbreviation (the three Latin letters of signAbbreviations, which serve as keys
// and are not shown). Lists inside a cell are one text with ", " between the items, as in the
// English table.
#include "core/content/SignTable.h"

namespace tarameru {

// The Hindi sign table. It is constant data: every call returns the same table.
const SignTable& HindiSignTable();

} // namespace tarameru
