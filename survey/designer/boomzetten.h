#pragma once
// Where the designer's arrow buttons move an item in the item tree. A node
// is named by its path of child indexes from the top level; the answer is
// where it goes once it is taken out of the tree.
#include <functional>
#include <optional>
#include <vector>

namespace enq {

using tboompad = std::vector<int>;
// Insert as child `index` of `ouder` (the top level when empty).
struct tboomdoel {
    tboompad ouder;
    int index = 0;
    bool operator==(const tboomdoel&) const = default;
};
// How many children the node at the path has (the top level for an empty path).
using tkindertelling = std::function<int(const tboompad&)>;

// "Omhoog": before the previous sibling of the node or, when it has none,
// of its nearest ancestor that has one.
std::optional<tboomdoel> omhoogdoel(const tboompad& knoop, const tkindertelling& tel);
// "Omlaag": take the next sibling of the node (or of its nearest ancestor
// that has one) and the one after it; before the latter, else to the end of
// the top level. Nothing for the last node of the tree.
std::optional<tboomdoel> omlaagdoel(const tboompad& knoop, const tkindertelling& tel);
// "Naar links": right after its parent.
std::optional<tboomdoel> naarlinksdoel(const tboompad& knoop);
// The second arrow: the last sub-item of its previous sibling.
std::optional<tboomdoel> naarrechtsdoel(const tboompad& knoop, const tkindertelling& tel);

} // namespace enq
