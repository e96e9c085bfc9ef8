// The two switches a control file and the command line both may set: the
// deeper analysis and text runs in every data byte.
#pragma once

#include "analysis/guide.h"

namespace tapelist {

struct ControlSwitches {
    bool deep = false;
    bool text = false;
};

// The switches in force: each is on when the command line asks for it or a
// control file read into the guide holds its directive.
inline ControlSwitches switchesInForce(const Guide& guide, ControlSwitches asked) {
    return {asked.deep || guide.deep, asked.text || guide.text};
}

}  // namespace tapelist
