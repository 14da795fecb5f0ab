// Must not compile: the typed dispatch refuses arguments that are not the message's declared types.
// Built only by the ctest check "compile.TypedDispatchMismatch", which expects the constraint to be named.
#include "framework/message/Messager.h"

void SendWithWrongTypes() {
    // OnPlayRecordTimeChange carries (float, int32_t): a double is a programming error.
    Message::Messager::Dispatch<Message::MessageCmd::OnPlayRecordTimeChange>(0.5, int32_t{3});
}
