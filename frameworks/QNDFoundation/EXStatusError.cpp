#include "frameworks/QNDFoundation/EXStatusError.h"

void EXOSStatusError::raiseError(std::int32_t status, std::string name, std::string reason) {
    throw EXOSStatusError(status, std::move(name), std::move(reason));
}

std::int32_t StatusErrorOf(const std::exception& exception) {
    const auto* error = dynamic_cast<const EXOSStatusError*>(&exception);
    return error ? error->statusError() : 0;
}

std::int32_t FailureStatusOf(const std::exception& exception) {
    const std::int32_t status = StatusErrorOf(exception);
    return status != 0 ? status : -1;
}
