#pragma once

#include "engine/reactive/Owner.h"
#include "platform/cloud/AWSConnector.h"

namespace vantor {

class LocalModel;

/// Reads the current identity's record. An answer that comes after the identity has changed is a failure.
class CloudSave : public Owner {
public:
    using OnRecord = std::function<void(std::unique_ptr<LocalModel>)>;

    /// Gives null when there is no record. One that cannot be decoded is copied to the data folder and counts as
    /// none; one of a newer format is a failure.
    void Read(OnRecord onRecord, AWSConnector::OnFailureCallback onFailure);
    bool IsReading() const { return readsUnderWay > 0; }

private:
    int readsUnderWay = 0;
};

} // namespace vantor
