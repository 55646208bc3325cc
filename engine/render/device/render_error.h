// The error the drawing layer throws for a file, font or device it cannot use; the message names it.
#pragma once

#include <stdexcept>

namespace harrow {

class RenderError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

}  // namespace harrow
