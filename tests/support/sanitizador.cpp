// The sanitized test programs stop at their first report, however they are
// started: a report fails the test, a leak included.
extern "C" {
const char* __asan_default_options() { return "halt_on_error=1:abort_on_error=0:detect_leaks=1"; }
const char* __ubsan_default_options() { return "halt_on_error=1:print_stacktrace=1"; }
}
