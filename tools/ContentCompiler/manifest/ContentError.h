// A mistake in the content. Each level that it passes on its way out adds where it happened.
#pragma once

#include <QString>
#include <stdexcept>

namespace content {

class ContentError : public std::runtime_error {
public:
    explicit ContentError(const QString& message) : std::runtime_error(message.toStdString()) {}
};

template <typename Work>
auto Within(const QString& place, Work&& work) {
    try {
        return work();
    } catch (const ContentError& error) {
        throw ContentError(place + ": " + QString::fromUtf8(error.what()));
    }
}

}  // namespace content
