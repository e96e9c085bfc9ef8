// The switches a control file and the command line both may set: the
// deeper analysis, gap routines, text runs in every data byte, reference comments, the
// screen's reading of text lines and data rows of N bytes.
#pragma once

#include <cstdint>

#include "analysis/guide.h"
#include "listing/run_options.h"

namespace tapelist {

struct ControlSwitches {
    bool deep = false;
    bool text = false;
    bool xref = false;
    bool koi7 = false;
    int bytesPerLine = 0;  // data that no range decides, N bytes a line; 0 when not asked for
    bool gaps = false;     // the small routines between code that nothing refers to
};

// The switches in force: each is on when the command line asks for it or a
// control file read into the guide holds its directive; a count of bytes
// from the command line wins over the bytes directive.
inline ControlSwitches switchesInForce(const Guide& guide, ControlSwitches asked) {
    return {asked.deep || guide.deep, asked.text || guide.text, asked.xref || guide.xref, asked.koi7 || guide.koi7,
            asked.bytesPerLine != 0 ? asked.bytesPerLine : guide.bytesPerLine, asked.gaps || guide.gaps};
}

// The listing's switches from those in force (one byte a line when no
// count is asked for).
inline void setListingSwitches(const ControlSwitches& switches, RunOptions& options) {
    options.textRuns = switches.text ? 1 : 0;
    options.referenceComments = switches.xref ? 1 : 0;
    options.screenReading = switches.koi7 ? 1 : 0;
    options.bytesPerLine = static_cast<std::uint8_t>(switches.bytesPerLine != 0 ? switches.bytesPerLine : 1);
}

}  // namespace tapelist
