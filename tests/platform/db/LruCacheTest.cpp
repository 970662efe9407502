#include "platform/db/LruCache.h"

#include <gtest/gtest.h>
#include <string>

namespace vorta::db {
namespace {

struct Pinned {
    int value = 0;
    bool pinned = false;
};
struct Unpinned {
    bool operator()(const Pinned& entry) const { return !entry.pinned; }
};

TEST(LruCache, ForgetsTheLeastRecentlyUsedEntryToMakeRoom) {
    LruCache<int> cache(2);
    cache.insert("a", 1);
    cache.insert("b", 2);
    ASSERT_NE(cache.find("a"), nullptr); // a is now more recent than b
    cache.insert("c", 3);
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_EQ(*cache.find("a"), 1);
    EXPECT_EQ(*cache.find("c"), 3);
    cache.insert("a", 10); // replacing keeps one entry per key
    EXPECT_EQ(cache.size(), 2u);
    EXPECT_EQ(*cache.find("a"), 10);
}

TEST(LruCache, KeepsEntriesThatMayNotGoYet) {
    LruCache<Pinned, Unpinned> cache(1);
    cache.insert("in use", {1, true});
    cache.insert("b", {2, false});
    cache.insert("c", {3, false});
    EXPECT_NE(cache.find("in use"), nullptr);
    EXPECT_EQ(cache.find("b"), nullptr);
    EXPECT_NE(cache.find("c"), nullptr);
    cache.find("in use")->pinned = false;
    cache.insert("d", {4, false});
    EXPECT_EQ(cache.size(), 1u);
    EXPECT_NE(cache.find("d"), nullptr);
}

} // namespace
} // namespace vorta::db
