#pragma once
// Error classes of the model. Readers and numerics raise these; the windows
// catch them and show their text in the message box.
#include <stdexcept>
#include <string>

// A stream ended early, or a stored count or length cannot be right.
struct ReadError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An index, code or position outside its range.
struct RangeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// Integer or real arithmetic that would overflow or divide by zero.
struct OverflowError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// A file that cannot be opened, created or written; the text names the file.
struct FileError : std::runtime_error {
    using std::runtime_error::runtime_error;
};
