#pragma once
// What the fuzz targets share: a property check that stops the run (libFuzzer
// then keeps the input; the corpus replay fails), the markup check of the
// reports and the round trip of the project file.

#include "core/analysis_sheet.h"
#include "core/edition.h"
#include "core/project_file.h"

#include <QString>
#include <cstddef>
#include <cstdint>

// Stops the run when a property does not hold, naming it.
#define FUZZ_CHECK(cond, ...) \
    ((cond) ? void(0) : ::fuzz::Fail(#cond, __FILE__, __LINE__, QString(__VA_ARGS__)))

namespace fuzz {

[[noreturn]] void Fail(const char* what, const char* file, int line, const QString& detail);

QByteArray Bytes(const uint8_t* data, size_t size);

// Runs the target's checks in one edition (the running edition is global).
void UseEdition(core::EditionId id);

// The text with every character that means something in HTML ('<', '>',
// '&', '"', '\'') replaced by a harmless one.
QString Neutral(const QString& text);

// The sheet of a new analysis window: the defaults, the area-type box
// showing its item's text.
core::AnalysisSheet NewWindowSheet();

// Every text of a sheet, in a fixed order.
QList<QString*> SheetTexts(core::AnalysisSheet& s);
core::AnalysisSheet NeutralSheet(const core::AnalysisSheet& s);
bool SameTexts(const core::AnalysisSheet& a, const core::AnalysisSheet& b);

// Whether a report written from texts of a file has exactly the markup of the
// same report written from the neutral texts: the same tags in the same
// order, as many '<', '>' and '"', and every '&' the start of a character
// reference. Fails the run otherwise. Texts escaped as they must be leave no
// trace in the markup.
void CheckSameMarkup(const QString& report, const QString& neutralReport);

// A value as the writer stores it and the reader gives it back: one line
// (a lone carriage return becomes a blank), blanks and tabs at both ends gone.
QString StoredValue(const QString& v);

// Fails unless the two sheets hold the same values (texts as StoredValue).
void CheckSameSheet(const core::AnalysisSheet& a, const core::AnalysisSheet& b);

// A scratch file of this process, for readers and writers that take a path.
QString ScratchPath(const char* name);
void WriteScratch(const QString& path, const QByteArray& bytes);

}  // namespace fuzz
