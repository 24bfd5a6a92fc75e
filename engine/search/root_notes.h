// What each search root answered: a listener that the play-regression
// check installs to see every search's verdict, limit and first move. The
// game installs none.
#pragma once

#include <cstdint>

namespace search {

struct RootNote {
    const char* root;
    int answer;
    std::int32_t depth;  // the limit of the last pass, or a code
    std::int32_t x;      // the first move (or point) the answer rests on
    std::int32_t y;
};

using RootListener = void (*)(const RootNote&);

inline RootListener gRootListener = nullptr;

inline void SetRootListener(RootListener listener) { gRootListener = listener; }

// Passes the note on and gives back the answer, so a root can end with it.
inline int Noted(const RootNote& note) {
    if (gRootListener != nullptr) gRootListener(note);
    return note.answer;
}

}  // namespace search
