#pragma once

#include "services/host_services.h"

#include <string>
#include <vector>

namespace zkr::test {

// A status line that records every call and keeps the two panels as the real one does: codes
// 8 and 16 change nothing while panel 1 reads "SEL", and a code that is none of the ten
// phase codes changes only the message.
class RecordingStatusLine : public StatusLine {
public:
    struct Call {
        std::int32_t code;
        std::string message;
        bool operator==(const Call &) const = default;
    };

    std::vector<Call> calls;
    std::string panel1 = "OK";
    std::string panel2;

    void statusHandler(std::int32_t code, const std::string &message) override;
    std::string codeText() const override { return panel1; }
};

}  // namespace zkr::test
