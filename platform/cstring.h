// The wide string of the window code (button captions, texts drawn on the
// board and panel), and its conversion to UTF-8 for pango and SDL.
#pragma once

#include <string>
#include <string_view>

using LPCTSTR = const wchar_t*;

class CString {
public:
    CString() = default;
    CString(LPCTSTR text) : text_(text != nullptr ? text : L"") {}
    CString(std::wstring text) : text_(std::move(text)) {}

    int GetLength() const { return static_cast<int>(text_.size()); }
    operator LPCTSTR() const { return text_.c_str(); }
    const std::wstring& str() const { return text_; }
    bool operator==(const CString& other) const = default;

private:
    std::wstring text_;
};

namespace platform {

// wchar_t holds UTF-32 here; code points that cannot be encoded become U+FFFD.
std::string ToUtf8(std::wstring_view text);

}  // namespace platform
