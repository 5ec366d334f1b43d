#pragma once

#include "platform/runtime/Exception.h"

#include <cstdint>
#include <cstdlib>

/// Written by each fuzzer. Raising an Exception is a fair answer to bad input.
void Fuzz(const QByteArray& input);

inline void Require(bool property)
{
    if (!property)
        std::abort();
}

/// For what must work on anything that was accepted.
template <typename Action>
auto WithoutRaising(Action action) noexcept
{
    return action();
}

// NOLINTNEXTLINE(misc-definitions-in-headers): each fuzzer is a program of one file.
extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    try {
        Fuzz(QByteArray(reinterpret_cast<const char*>(data), qsizetype(size)));
    } catch (const Exception&) {
    }
    return 0;
}
