#pragma once
#include "engine/offline_services.hpp"

namespace eng::sdl {

// The desktop's platform services. The desktop has no game-services platform and no advertising
// service: nobody is signed in and no rewarded video ever loads (the game puts its own
// stand-ins over these unless it runs offline). Web addresses open in the system browser (in a
// page: in a new tab).
class SdlServices final : public OfflineServices {
 public:
  using OfflineServices::OfflineServices;
  void open_url(std::string_view url) override;
};

}  // namespace eng::sdl
