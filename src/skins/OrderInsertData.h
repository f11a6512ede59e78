#pragma once
// Moves skins forward in the skin buttons' order: right after skin orderNo
// come the skins of insertNo, in their order.
#include <vector>

struct OrderInsertData {
  int orderNo = 0;
  std::vector<int> insertNo;

  OrderInsertData() = default;
  OrderInsertData(int _orderNo, std::vector<int> _insertNo) : orderNo(_orderNo), insertNo(std::move(_insertNo)) {}
};

// The button order of `count` skins: 0, 1, 2 ... with each entry's skins
// pulled in after its orderNo. A skin to insert that is not waiting in the
// order (out of range, or placed already) or that would not fit is a
// settings error: logged and skipped, so every skin still gets one button.
std::vector<int> ComputeSkinOrder(int count, const std::vector<OrderInsertData>& inserts);
