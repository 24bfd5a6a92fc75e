// The table objects in start-up order, as steps that can each be constructed
// and timed on their own, with a view of every table they fill. The start-up
// benchmark walks these steps; the program itself constructs the same
// classes as globals (app/table_objects.cpp).
#pragma once

#include <cstddef>
#include <cstdint>
#include <string>
#include <type_traits>
#include <vector>

namespace startup {

// A table seen as a flat, row-major array of integer entries.
struct TableView {
    std::string name;
    const void* data = nullptr;
    std::size_t entries = 0;
    unsigned elemBytes = 0;
    bool isSigned = false;

    std::uint64_t Entry(std::size_t i) const;  // sign-extended where signed
};

template <class T>
TableView View(std::string name, const T& table) {
    using Elem = std::remove_cv_t<std::remove_all_extents_t<T>>;
    static_assert(std::is_integral_v<Elem>, "tables hold integers");
    return TableView{std::move(name), &table, sizeof(T) / sizeof(Elem), sizeof(Elem),
                     std::is_signed_v<Elem>};
}

struct Step {
    std::string className;
    void (*construct)() = nullptr;
    std::vector<TableView> tables;
};

// Every table class in the order the program constructs them.
const std::vector<Step>& Steps();

struct Digest {
    std::size_t nonZero = 0;
    std::uint64_t hash = 0;
};

// FNV-1a 64 over the non-zero entries in index order, each fed as 16 bytes:
// the flat index and then the value, both little-endian 64-bit.
Digest DigestOf(const TableView& table);

}  // namespace startup
