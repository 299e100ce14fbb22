/*
 * Keeps a list of texts that are distinct without regard to case: a vector holds the order and a
 * set of case-folded keys answers membership. Both grow together in `voegtoe`, while sorting and
 * swapping touch the vector alone, since they change no key.
 */
#include "core/kolomonderzoek.h"

#include <QString>
#include <algorithm>
#include <utility>

namespace {

// The form in which texts that differ only in case are equal.
std::string kolomsleutel(const std::string& tekst)
{
    return QString::fromStdString(tekst).toCaseFolded().toStdString();
}

} // namespace

int tongevoeligelijst::indexvan(const std::string& tekst) const
{
    const std::string s = kolomsleutel(tekst);
    // The set settles absence at once; a hit still needs a scan that folds the items again, as the
    // set knows no positions.
    if (!sleutels_.count(s))
        return -1;
    for (size_t i = 0; i < items_.size(); ++i)
        if (kolomsleutel(items_[i]) == s)
            return static_cast<int>(i);
    return -1;
}

bool tongevoeligelijst::bevat(const std::string& tekst) const { return sleutels_.count(kolomsleutel(tekst)) > 0; }

bool tongevoeligelijst::voegtoe(const std::string& tekst)
{
    if (!sleutels_.insert(kolomsleutel(tekst)).second)
        return false;
    items_.push_back(tekst);
    return true;
}

void tongevoeligelijst::sorteer()
{
    // Each key is folded once here rather than on every comparison.
    std::vector<std::pair<std::string, std::string>> paren;
    paren.reserve(items_.size());
    for (std::string& t : items_)
        paren.emplace_back(kolomsleutel(t), std::move(t));
    std::sort(paren.begin(), paren.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
    for (size_t i = 0; i < paren.size(); ++i)
        items_[i] = std::move(paren[i].second);
}

void tongevoeligelijst::wissel(int i, int j)
{
    std::swap(items_.at(static_cast<size_t>(i)), items_.at(static_cast<size_t>(j)));
}
