#pragma once

#include <stdexcept>
#include <string>

namespace zkr {

// A failure that ends a render, with the number, description and source its report shows.
class RenderFailure : public std::runtime_error {
public:
    RenderFailure(int number, const std::string &description, const std::string &source)
        : std::runtime_error(description), m_number(number), m_source(source) {}
    int number() const { return m_number; }
    const std::string &source() const { return m_source; }

private:
    int m_number;
    std::string m_source;
};

}  // namespace zkr
