#pragma once

#include "platform/runtime/Variant.h"

/// How a server function ended: 0 and its output, or 1 and an error text.
struct Outcome {
    int Result = 0;
    QString Error;
    VariantArray Output;

    static Outcome Success(VariantArray output = {}) { return {0, {}, std::move(output)}; }
    static Outcome Failure(QString error) { return {1, std::move(error), {}}; }
};
