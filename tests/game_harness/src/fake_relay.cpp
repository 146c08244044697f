#include "game_harness/fake_relay.h"

#include "protocol/link/client_envelopes.h"

namespace wz::game::testing {

size_t FakeRelay::AddMember(std::string id, bool observer, Deliver deliver, uint32_t seed) {
  Member member;
  member.id = std::move(id);
  member.observer = observer;
  member.deliver = std::move(deliver);
  member.order.SeedRand(seed);
  member.port = std::make_unique<Port>(*this, members_.size());
  members_.push_back(std::move(member));
  return members_.size() - 1;
}

void FakeRelay::RemoveMember(size_t member) {
  members_[member].present = false;
  members_[member].inbox.clear();
}

void FakeRelay::FromGame(size_t from, std::span<const uint8_t> block) {
  if (!members_[from].present) return;
  const std::optional<LinkEnvelope> envelope = DecodeEnvelope(block);
  if (!envelope) return;
  if (IsClientAnsweredCode(envelope->Code())) {
    const auto body = envelope->Body();
    ledger_.push_back({from, std::string(envelope->SenderText()), envelope->Code(),
                       std::vector<uint8_t>(body.begin(), body.end())});
    return;
  }
  const std::string_view target = envelope->TargetText();
  if (target.empty()) {
    for (size_t to = 0; to < members_.size(); ++to) {
      if (!members_[to].observer || observers_allowed_) Enqueue(from, to, block);
    }
    return;
  }
  for (size_t to = 0; to < members_.size(); ++to) {
    if (!members_[to].observer && members_[to].id == target) return Enqueue(from, to, block);
  }
  for (size_t to = 0; to < members_.size(); ++to) {
    if (members_[to].observer && members_[to].id == target) return Enqueue(from, to, block);
  }
}

void FakeRelay::Enqueue(size_t from, size_t to, std::span<const uint8_t> block) {
  Member& member = members_[to];
  if (!member.present) return;
  member.inbox[from].emplace_back(block.begin(), block.end());
}

void FakeRelay::DeliverWaiting(size_t to) {
  Member& member = members_[to];
  while (member.present) {
    std::vector<size_t> senders;
    for (const auto& [from, queue] : member.inbox) {
      if (!queue.empty()) senders.push_back(from);
    }
    if (senders.empty()) return;
    const size_t from = senders[static_cast<size_t>(member.order.Rand15()) % senders.size()];
    std::vector<uint8_t> block = std::move(member.inbox[from].front());
    member.inbox[from].pop_front();
    member.delivery_order.push_back(from);
    member.deliver(block);
  }
}

void FakeRelay::SendPlayerLeft(const std::string& leaver_id) {
  for (size_t to = 0; to < members_.size(); ++to) {
    Enqueue(kClient, to, EncodeEnvelope(PlayerLeftEnvelope(leaver_id)));
  }
}

void FakeRelay::SendObserverJoined(const std::string& observer_id, size_t host_member) {
  Enqueue(kClient, host_member,
          EncodeEnvelope(ObserverJoinedEnvelope(observer_id, members_[host_member].id)));
}

void FakeRelay::SendForcedEnd() {
  for (size_t to = 0; to < members_.size(); ++to) {
    Enqueue(kClient, to, EncodeEnvelope(ForcedEndEnvelope(members_[to].id)));
  }
}

}  // namespace wz::game::testing
