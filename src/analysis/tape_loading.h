// The loading sequence of every run: check and decode the header of the
// file's bytes, copy the program into the memory image, mark the run address
// as code and trace from it. The programs, the tests, the fuzz run and the
// benchmarks all load a tape through this one function.
#pragma once

#include "analysis/analysis_options.h"
#include "analysis/attribute_table.h"
#include "analysis/deep/deep_findings.h"
#include "analysis/guide_layout.h"
#include "analysis/references.h"
#include "tape/lvt_reader.h"

namespace tapelist {

// Clears the attribute table and loads the tape held in file, then applies
// the guide (see applyGuide); the empty guide changes nothing. False when
// the header check rejects it: the header is then the default one, the
// table is clear and the image is untouched. With options.deep the deep
// analysis traces, the guide's code too, and what it found beyond the
// plain trace goes to findings when given. Who refers to each address goes
// to references when given.
bool loadTape(const FileBuffer& file, TapeHeader& header, MemoryImage& memory, AttributeTable& attributes,
              const AnalysisOptions& options = {}, const GuideLayout& guide = {},
              DeepFindings* findings = nullptr, References* references = nullptr);

}  // namespace tapelist
