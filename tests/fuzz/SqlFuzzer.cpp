// libFuzzer target for the Oracle dialect (see DialectProbe.h). Every refusal must carry an ORA- code;
// anything else (a crash, a sanitizer report, another exception, a hang, a memory blow-up) is a finding.
// Inputs it finds go to the regression table of DialectRegressionTest.cpp.
//
// Built only with clang: CC=clang CXX=clang++ cmake -S . -B build-fuzz -G Ninja -DVORTA_FUZZ=ON
// -DVORTA_WERROR=OFF && ninja -C build-fuzz sql_fuzzer; run by hand, e.g.
//   build-fuzz/bin/sql_fuzzer -max_len=4096 -timeout=10 -rss_limit_mb=2048 CORPUS_DIR

#include "DialectProbe.h"

#include <cstdint>
#include <cstdio>
#include <cstdlib>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view text(reinterpret_cast<const char*>(data), size);
    for (const auto& failure : vorta::fuzz::ProbeDialect(text)) {
        if (failure.message.rfind("ORA-", 0) != 0) {
            std::fprintf(stderr, "%s: refused without an ORA- code: %s\n", failure.stage,
                         failure.message.c_str());
            std::abort();
        }
    }
    return 0;
}
