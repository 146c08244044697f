#pragma once

#include <QApplication>
#include <string>

namespace wz::client::testing_client {

// One application for the whole test program, on the offscreen platform, named `program`. It
// stays until the process ends: Qt must not be torn down among other static objects.
inline QApplication& TestApplication(const char* program) {
  static std::string name = program;
  static int argc = 1;
  static char* argv[] = {name.data(), nullptr};
  static QApplication* app = new QApplication(argc, argv);
  return *app;
}

}  // namespace wz::client::testing_client
