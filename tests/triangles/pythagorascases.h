#pragma once

#include "common/errors.h"

#include <array>
#include <optional>
#include <ostream>

// The theorem's worked examples, read by the engine test and by the window test.
struct PythagorasCase {
    const char* name;
    std::array<const char*, 3> typed; // AB, BC, AC
    const char* boxesAfter;           // "AB|BC|AC"
    int foundBox;                     // TextBox of the side found, 0 when none
    std::array<const char*, 4> lines;
    const char* message = "";              // what the theorem says, "" when nothing
    std::optional<ErrorKind> failure = {}; // a text that is no number or too large
};

inline void PrintTo(const PythagorasCase& c, std::ostream* os) {
    *os << c.name;
}

inline constexpr std::array<const char*, 4> kNoLines = {"", "", "", ""};
inline constexpr const char* kHypotenuseTooShortText =
    "L'hypoténuse ne peut pas être le côté le plus petit";

inline const PythagorasCase kPythagorasCases[] = {
    {"AB_3_BC_4",
     {"3", "4", ""},
     "3|4|5",
     3,
     {"AC² = BC² + AB² ", "AC² = 16 + 9", "AC  = 25 ^ 0.5", "AC  = 5"}},
    {"AB_1_BC_1_quatre_decimales",
     {"1", "1", ""},
     "1|1|1,4142",
     3,
     {"AC² = BC² + AB² ", "AC² = 1 + 1", "AC  = 2 ^ 0.5", "AC  = 1,4142"}},
    {"AB_1_BC_2_arrondi",
     {"1", "2", ""},
     "1|2|2,2361",
     3,
     {"AC² = BC² + AB² ", "AC² = 4 + 1", "AC  = 5 ^ 0.5", "AC  = 2,2361"}},
    {"AB_3_AC_5_remplace_le_zero",
     {"3", "", "5"},
     "3|4|5",
     2,
     {"BC² = AC² - AB²", "BC² = 25 - 9", "BC  = 16 ^ 0.5", "BC  = 4"}},
    {"BC_4_AC_5",
     {"", "4", "5"},
     "3|4|5",
     1,
     {"AB² = AC² - BC² ", "AB² = 25 - 16", "AB  = 9 ^ 0.5", "AB  = 3"}},
    {"AB_0v3_AC_0v5",
     {"0,3", "", "0,5"},
     "0,3|0,4|0,5",
     2,
     {"BC² = AC² - AB²", "BC² = 0,25 - 0,09", "BC  = 0,16 ^ 0.5", "BC  = 0,4"}},
    {"AB_5_AC_5_egaux",
     {"5", "", "5"},
     "5|0|5",
     2,
     {"BC² = AC² - AB²", "BC² = 25 - 25", "BC  = 0 ^ 0.5", "BC  = 0"}},
    {"BC_5_AC_5_egaux",
     {"", "5", "5"},
     "0|5|5",
     1,
     {"AB² = AC² - BC² ", "AB² = 25 - 25", "AB  = 0 ^ 0.5", "AB  = 0"}},
    {"AB_negatif_AC_3",
     {"-5", "", "3"},
     "-5|Non Numérique|3",
     2,
     {"BC² = AC² - AB²", "BC² = 9 - 25", "BC  = -16 ^ 0.5", "BC  = Non Numérique"}},
    {"BC_1E200_infini",
     {"1", "1E200", ""},
     "1|1E200|+Infini",
     3,
     {"AC² = BC² + AB² ", "AC² = +Infini + 1", "AC  = +Infini ^ 0.5", "AC  = +Infini"}},
    {"AB_5_AC_3_hypotenuse_trop_courte",
     {"5", "", "3"},
     "5|0|3",
     0,
     kNoLines,
     kHypotenuseTooShortText},
    {"BC_5_AC_3_hypotenuse_trop_courte",
     {"", "5", "3"},
     "0|5|3",
     0,
     kNoLines,
     kHypotenuseTooShortText},
    {"AC_5_seul", {"", "", "5"}, "0|0|5", 0, kNoLines},
    {"AB_3_seul", {"3", "", ""}, "3||", 0, kNoLines},
    {"aucune_case", {"", "", ""}, "||", 0, kNoLines},
    {"trois_cases", {"3", "4", "5"}, "3|4|5", 0, kNoLines, "Veuillez remplire deux cases"},
    {"trois_cases_hypotenuse_trop_courte",
     {"3", "4", "3,5"},
     "3|4|3,5",
     0,
     kNoLines,
     kHypotenuseTooShortText},
    {"AB_non_numerique", {"abc", "4", ""}, "abc|4|", 0, kNoLines, "", ErrorKind::TypeMismatch},
    {"AC_non_numerique_zero_ecrit",
     {"3", "", "x"},
     "3|0|x",
     0,
     kNoLines,
     "",
     ErrorKind::TypeMismatch},
    {"point_decimal", {"1.5", "2", ""}, "1.5|2|", 0, kNoLines, "", ErrorKind::TypeMismatch},
    {"AB_trop_long", {"1E400", "1", ""}, "1E400|1|", 0, kNoLines, "", ErrorKind::Overflow},
    // BC is read before AB for the hypotenuse, AC first of all beside it: the first
    // unreadable text is the one reported.
    {"BC_trop_long_AB_non_numerique",
     {"x", "1E400", ""},
     "x|1E400|",
     0,
     kNoLines,
     "",
     ErrorKind::Overflow},
    // AC is read first, then BC, then AB: the first unreadable one is reported.
    {"AC_trop_long_AB_non_numerique",
     {"x", "", "1E400"},
     "x|0|1E400",
     0,
     kNoLines,
     "",
     ErrorKind::Overflow},
};
