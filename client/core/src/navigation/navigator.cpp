#include "client/core/navigation/navigator.h"

namespace wz::client {

Navigator::Navigator(Ui& ui, Factory make) : ui_(ui), make_(std::move(make)), messages_(ui) {}

void Navigator::Show(ScreenId screen) { Submit({Request::Kind::kShow, screen, {}, {}}); }
void Navigator::ShowAnew(ScreenId screen) { Submit({Request::Kind::kShowAnew, screen, {}, {}}); }
void Navigator::Close(ScreenId screen) { Submit({Request::Kind::kClose, screen, {}, {}}); }
void Navigator::After(std::function<void()> work) {
  Submit({Request::Kind::kWork, ScreenId::kServerSel, {}, std::move(work)});
}
void Navigator::Quit() { Submit({Request::Kind::kQuit, ScreenId::kServerSel, {}, {}}); }

void Navigator::ShowMsg(MessageBoxRequest box) {
  Submit({Request::Kind::kMessage, ScreenId::kServerSel, std::move(box), {}});
}

void Navigator::Submit(Request request) {
  if (depth_ > 0) {
    pending_.push_back(std::move(request));
    return;
  }
  HandlerEntered();
  Carry(request);
  HandlerLeft();
}

void Navigator::HandlerLeft() {
  if (--depth_ > 0) return;
  ++depth_;
  CarryPending();
  --depth_;
}

// What carrying out one request asks for comes before the requests that were waiting behind it,
// as if each had been carried out where it was asked.
void Navigator::CarryPending() {
  while (!pending_.empty()) {
    Request request = std::move(pending_.front());
    pending_.pop_front();
    std::deque<Request> waiting;
    waiting.swap(pending_);
    Carry(request);
    for (Request& next : waiting) pending_.push_back(std::move(next));
  }
}

void Navigator::Carry(Request& request) {
  switch (request.kind) {
    case Request::Kind::kShow: CarryShow(request.screen, false); return;
    case Request::Kind::kShowAnew: CarryShow(request.screen, true); return;
    case Request::Kind::kClose: CarryClose(request.screen); return;
    case Request::Kind::kMessage:
      if (!closed_) messages_.Push(std::move(request.box));
      return;
    case Request::Kind::kWork: request.work(); return;
    case Request::Kind::kQuit: CarryQuit(); return;
  }
}

void Navigator::CarryShow(ScreenId screen, bool anew) {
  if (closed_) return;
  if (!IsDialog(screen)) current_ = screen;
  std::unique_ptr<Screen>& slot = screens_[Index(screen)];
  const bool made = anew || slot == nullptr;
  if (made) slot = make_(screen);
  ui_.ShowScreen(screen);
  if (made) slot->Opened();
  if (on_shown_) on_shown_(screen);
}

void Navigator::CarryClose(ScreenId screen) {
  ui_.CloseScreen(screen);
  if (current_ == screen) current_.reset();
  screens_[Index(screen)].reset();
}

void Navigator::CarryQuit() {
  if (closed_) return;
  closed_ = true;
  messages_.Clear();
  if (on_quit_) on_quit_();
}

void Navigator::DismissMessage() {
  const HandlerScope handling(this);
  std::optional<MessageBoxRequest> box = messages_.Dismiss();
  if (!box) return;
  ui_.PlaySound(UiSound::kButton);
  if (!box->url.empty() && IsWebAddress(box->url)) ui_.OpenUrl(box->url);
  if (box->quit) {
    Quit();
    return;
  }
  if (box->next) {
    if (current_) Close(*current_);
    Show(*box->next);
  }
  After([this] { messages_.ShowNext(); });
}

}  // namespace wz::client
