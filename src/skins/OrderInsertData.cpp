/*
 * Builds the button order by taking skins from the front of a waiting list and pulling the listed
 * ones forward. With 5 skins and the entry 1: {4, 3} the order is 0, 1, 4, 3, 2.
 */
#include "skins/OrderInsertData.h"

#include <algorithm>
#include <list>

#include <fmt/format.h>

#include "platform/engine/Log.h"

std::vector<int> ComputeSkinOrder(int count, const std::vector<OrderInsertData>& inserts) {
  std::vector<int> order;
  if (count <= 0) return order;
  order.reserve(static_cast<std::size_t>(count));
  std::list<int> waiting;
  for (int i = 0; i < count; ++i) waiting.push_back(i);
  while (static_cast<int>(order.size()) < count && !waiting.empty()) {
    const int no = waiting.front();
    waiting.pop_front();
    order.push_back(no);
    // A skin that was itself pulled in is not looked up, so its own entry has no effect. Of two
    // entries with one orderNo, the first counts.
    const auto entry = std::find_if(inserts.begin(), inserts.end(), [no](const OrderInsertData& d) { return d.orderNo == no; });
    if (entry == inserts.end()) continue;
    for (const int insert : entry->insertNo) {
      const auto at = std::find(waiting.begin(), waiting.end(), insert);
      if (at == waiting.end() || static_cast<int>(order.size()) >= count) {
        eng::Log::Error(fmt::format("SkinListManager: the insert after skin {} names skin {}, which is not waiting in "
                                    "the order of {} skins; skipped",
                                    no, insert, count));
        continue;
      }
      waiting.erase(at);
      order.push_back(insert);
    }
  }
  return order;
}
