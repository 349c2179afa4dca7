/*
 * Counts the ads watched for each item of a family. Load replaces the counters with the stored
 * list, and Increment writes the whole list back and flushes.
 */
#include "data/profile/VideoCounters.h"

#include "data/profile/Saturate.h"
#include "data/profile/StoredRecord.h"
#include "data/types/ItemTypes.h"

namespace Reelmoor {

namespace {

struct VideoWatchedItem {
    int type = -1;
    int count = 0;
};
BOOST_DESCRIBE_STRUCT(VideoWatchedItem, (), (type, count))

} // namespace

template <class Item>
void VideoCounters<Item>::Load()
{
    counters.clear();
    // Numbers that are no value of the enumeration are skipped. If a type is repeated, the last
    // count wins: 3 and then -1 gives 0.
    for (const auto& item : stored::LoadList<VideoWatchedItem>(key))
        if (const auto type = EnumFromInt<Item>(item.type))
            stored::Entry(counters, *type).count = std::max(item.count, 0);
}

template <class Item>
int VideoCounters<Item>::Get(Item item) const
{
    const auto found = std::ranges::find(counters, item, &Counter::type);
    return found == counters.end() ? 0 : found->count;
}

template <class Item>
void VideoCounters<Item>::Increment(Item item)
{
    int& count = stored::Entry(counters, item).count;
    count = SaturatingAdd(count, 1);
    stored::SaveList(key, counters,
                     [](const Counter& counter) { return VideoWatchedItem{int(counter.type), counter.count}; });
    Prefs::Flush();
}

// The bodies are in this file, so a further family needs its own line here to link.
template class VideoCounters<BoatType>;
template class VideoCounters<FishingRodType>;
template class VideoCounters<CharacterType>;

} // namespace Reelmoor
