#pragma once
// The three adjustment-factor tables that ship beside the program
// (ROFfw.ini lane width, ROFfg.ini grade, ROFfr.ini right turns), the loader
// and the lookups. Each analysis window keeps its own copy, read once when
// the window is created.
//
// A table entry that was not read (missing file, short file, a token that is
// not a number) holds NaN. Every comparison with NaN fails, so a lookup that
// would need such an entry finds no bracket and gives -1.0, the same answer
// as for an argument outside the table: every lookup returns a number.

#include "core/input_file.h"

#include <QString>
#include <array>

namespace core {

struct FactorTables {
    std::array<std::array<float, 2>, 5> FwTable;   // lane width K[i] (m), factor F[i]
    std::array<std::array<float, 2>, 7> FgTable;   // grade K[i] (%), factor F[i]
    std::array<std::array<float, 7>, 12> FrTable;  // row 0: unused, r[1..6]; rows 1..11: p[i], f[i][1..6]

    FactorTables();  // every entry unread (NaN)
};

enum class FactorKind { Fw = 0, Fg = 1, Fr = 2 };

enum class FactorLoadStatus {
    Loaded,   // every number the table needs was read
    Partial,  // the file ended or held a non-number first; the rest stays unread
    Missing,  // the file could not be opened (empty path, file gone, no regular file)
};

// The part of a table file that is read: a table is a few hundred bytes, and
// numbers so far on are never needed.
constexpr qint64 MaxFactorTableRead = 1024 * 1024;

// "ROFfw.ini", "ROFfg.ini" or "ROFfr.ini".
QString FactorTableFileName(FactorKind kind);
// The text of the error box for a table file that cannot be opened.
QString MissingFactorTableMessage(FactorKind kind);

// Reads the table of `kind` from `path` into its member of `tables`: the
// file's white-space-separated numbers in order, row by row, as single
// precision; numbers after the last one needed are ignored. Shows nothing:
// on Missing the caller shows MissingFactorTableMessage (error icon, no
// beep) with refusal's reason; a short or broken file is read as far as it
// goes without a word.
FactorLoadStatus LoadFactorTable(FactorKind kind, const QString& path, FactorTables& tables,
                                 InputRefusal* refusal = nullptr);
// The same with the kind as the number 0, 1 or 2.
FactorLoadStatus LoadFactorTable(int kind, const QString& path, FactorTables& tables,
                                 InputRefusal* refusal = nullptr);

// Step table: -1.0 below the first key, 2.0 from the last key on, else the
// factor of the row whose key range holds the width.
float LookupFw(const FactorTables& tables, float width);
// Linear interpolation between the keys, both end keys included; -1.0 outside.
float LookupFg(const FactorTables& tables, float grade);
// Bilinear interpolation over pedestrians and right-turn ratio; -1.0 outside.
float LookupFr(const FactorTables& tables, float pedestrians, float ratio);

}  // namespace core
