// The listing collected in a string, for the tests and the fuzzers: the
// programs' own StringSink.
#pragma once

#include "listing/output_sink.h"
