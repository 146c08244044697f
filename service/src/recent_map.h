#pragma once

#include <cstddef>
#include <iterator>
#include <list>
#include <string>
#include <unordered_map>
#include <utility>

namespace wz::service {

// A map of at most `capacity` entries that, when full, forgets the entry touched longest ago:
// what the service remembers of senders stays bounded however many there are.
template <typename Value>
class RecentMap {
 public:
  explicit RecentMap(size_t capacity) : capacity_(capacity == 0 ? 1 : capacity) {}

  // The entry of the key, made from `make` when absent; it becomes the most recent.
  template <typename Make>
  Value& Touch(const std::string& key, Make make) {
    const auto found = index_.find(key);
    if (found != index_.end()) {
      order_.splice(order_.end(), order_, found->second);
      return found->second->second;
    }
    if (index_.size() >= capacity_) {
      index_.erase(order_.front().first);
      order_.pop_front();
    }
    order_.emplace_back(key, make());
    index_.emplace(key, std::prev(order_.end()));
    return order_.back().second;
  }

  Value* Find(const std::string& key) {
    const auto found = index_.find(key);
    return found == index_.end() ? nullptr : &found->second->second;
  }

  void Erase(const std::string& key) {
    const auto found = index_.find(key);
    if (found == index_.end()) return;
    order_.erase(found->second);
    index_.erase(found);
  }

  // Forgets, oldest first, the entries `stale` picks, stopping at the first it keeps.
  template <typename Stale>
  void ForgetOldest(Stale stale) {
    while (!order_.empty() && stale(order_.front().second)) {
      index_.erase(order_.front().first);
      order_.pop_front();
    }
  }

 private:
  using Order = std::list<std::pair<std::string, Value>>;
  size_t capacity_;
  Order order_;
  std::unordered_map<std::string, typename Order::iterator> index_;
};

}  // namespace wz::service
