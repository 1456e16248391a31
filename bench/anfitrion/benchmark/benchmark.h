// Stand-in for Google Benchmark in the host build: only the type that the
// input header names.
#pragma once

namespace benchmark {
class State;
}
