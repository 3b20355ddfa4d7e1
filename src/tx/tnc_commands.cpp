#include "tx/tnc_commands.hpp"

#include "tx/tnc_sequences.hpp"

namespace korvane {

bool HandleTncCommand(TransmitContext& context, int commandId) {
  using namespace tnc_command_id;
  switch (commandId) {
    case kHfReinitialise: InitialiseTnc(context, PortRole::HfTnc); return true;
    case kVhfReinitialise: InitialiseTnc(context, PortRole::VhfTnc); return true;
    case kHfExitKiss: ExitKissMode(context, PortRole::HfTnc); return true;
    case kVhfExitKiss: ExitKissMode(context, PortRole::VhfTnc); return true;
    case kHfExitAeaHost: ExitAeaHostMode(context, PortRole::HfTnc); return true;
    case kVhfExitAeaHost: ExitAeaHostMode(context, PortRole::VhfTnc); return true;
    case kHfExitKantronicsHost: ExitKantronicsHostMode(context, PortRole::HfTnc); return true;
    case kVhfExitKantronicsHost: ExitKantronicsHostMode(context, PortRole::VhfTnc); return true;
    default: return false;
  }
}

}  // namespace korvane
