#pragma once

#include <cstdint>
#include <deque>
#include <functional>
#include <memory>
#include <map>
#include <span>
#include <string>
#include <vector>

#include "game/link/client_link.h"
#include "platform/base/rand15.h"

namespace wz::game::testing {

// A message one of the room's clients answered itself instead of relaying it.
struct LedgerEntry {
  size_t member = 0;  // whose game sent it
  std::string sender;
  GameMessageCode code = 0;
  std::vector<uint8_t> body;
};

// Stands in for the lobby clients and the service between the games of one room: routes each
// message as the clients do (an empty target to every player and, when the room admits them, to
// the observers; a named target to that player or observer; the client-answered codes into the
// ledger), and holds what it relays in one queue per sender and receiver, as the connections do.
// Each receiver takes what waits in an order of its own, mixing the senders, never reordering one
// sender's messages.
class FakeRelay {
 public:
  using Deliver = std::function<void(std::span<const uint8_t> block)>;

  explicit FakeRelay(bool observers_allowed) : observers_allowed_(observers_allowed) {}

  // Adds a member's game; returns the member number. `seed` picks its delivery order.
  size_t AddMember(std::string id, bool observer, Deliver deliver, uint32_t seed);
  // The member left: nothing more goes to or comes from its game.
  void RemoveMember(size_t member);
  LinkTransport& TransportOf(size_t member) { return *members_[member].port; }

  // Hands every message waiting for the member to its game.
  void DeliverWaiting(size_t member);

  // Messages the clients build themselves.
  void SendPlayerLeft(const std::string& leaver_id);
  void SendObserverJoined(const std::string& observer_id, size_t host_member);
  void SendForcedEnd();

  const std::vector<LedgerEntry>& Ledger() const { return ledger_; }
  // The members whose messages each member received, in the order it took them.
  const std::vector<size_t>& DeliveryOrder(size_t member) const {
    return members_[member].delivery_order;
  }

 private:
  class Port final : public LinkTransport {
   public:
    Port(FakeRelay& relay, size_t member) : relay_(relay), member_(member) {}
    void SendToClientWindow(std::span<const uint8_t> block) override {
      relay_.FromGame(member_, block);
    }

   private:
    FakeRelay& relay_;
    size_t member_;
  };

  static constexpr size_t kClient = static_cast<size_t>(-1);

  struct Member {
    std::string id;
    bool observer = false;
    bool present = true;
    Deliver deliver;
    Rand15Generator order;
    std::unique_ptr<Port> port;
    std::map<size_t, std::deque<std::vector<uint8_t>>> inbox;  // by sending member
    std::vector<size_t> delivery_order;
  };

  void FromGame(size_t member, std::span<const uint8_t> block);
  void Enqueue(size_t from, size_t to, std::span<const uint8_t> block);

  bool observers_allowed_;
  std::vector<Member> members_;
  std::vector<LedgerEntry> ledger_;
};

}  // namespace wz::game::testing
