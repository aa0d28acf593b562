#pragma once

#include <vector>

#include "Tintora/Sources/Utility/RIterator.h"
#include "Tintora/document/libraries/RLibHeader.h"

namespace test {

// What a library or its header lists, in order.
template <class Listing>
std::vector<Tintora::RLibHeader::Entry> ListedItems(const Listing& listing) {
    std::vector<Tintora::RLibHeader::Entry> items;
    Tintora::RIterator iterator;
    while (const Tintora::RLibHeader::Entry* item = listing.NextItem(iterator)) items.push_back(*item);
    return items;
}

}  // namespace test
