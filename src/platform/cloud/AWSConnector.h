#pragma once

#include "engine/serial/Codec.h"
#include "platform/cloud/ICloudTables.h"

#include <functional>

namespace vantor {

struct AWSSettings;

/// The client of the cloud tables. A call returns at once and ends, within a time limit, in exactly one of its two
/// callbacks, on the main thread. `Guard` them; either may be empty. A record type names its table in `TableName`.
class AWSConnector {
public:
    using OnSuccessCallback = std::function<void()>;
    template <class T>
    using OnSuccessLoadCallback = std::function<void(const T&)>;
    using OnFailureCallback = std::function<void(const CloudError&)>;

    static constexpr double TimeLimitSeconds = 6;

    explicit AWSConnector(const AWSSettings& settings);

    /// A key without a record is a success, with nothing.
    template <class T>
    void Load(CloudKey key, OnSuccessLoadCallback<std::optional<T>> onSuccess, OnFailureCallback onFailure)
    {
        LoadItem(T::TableName, std::move(key), Decoding(onSuccess, onFailure), onFailure);
    }

    template <class T>
    void Load(std::string hashKey, OnSuccessLoadCallback<std::optional<T>> onSuccess, OnFailureCallback onFailure)
    {
        Load<T>(CloudKey{std::move(hashKey)}, std::move(onSuccess), std::move(onFailure));
    }

    template <class T>
    void Save(const T& value, OnSuccessCallback onSuccess, OnFailureCallback onFailure)
    {
        SaveItem(T::TableName, ToJson(value), std::move(onSuccess), std::move(onFailure));
    }

    template <Record T>
    void Delete(const T& value, OnSuccessCallback onSuccess, OnFailureCallback onFailure)
    {
        DeleteItem(T::TableName, ToJson(value), std::move(onSuccess), std::move(onFailure));
    }

    template <class T>
    void Query(std::string hashKey, OnSuccessLoadCallback<std::vector<T>> onSuccess, OnFailureCallback onFailure)
    {
        QueryItems(T::TableName, std::move(hashKey), Decoding(onSuccess, onFailure), onFailure);
    }

    template <class T>
    void GetAll(OnSuccessLoadCallback<std::vector<T>> onSuccess, OnFailureCallback onFailure)
    {
        GetDataByRequest(T::TableName, {}, Decoding(onSuccess, onFailure), onFailure);
    }

    // The same on items as they are stored. A missing item is null, and several are an array.
    using OnItems = OnSuccessLoadCallback<Json>;
    void LoadItem(std::string_view table, CloudKey key, OnItems onSuccess, OnFailureCallback onFailure);
    void SaveItem(std::string_view table, Json item, OnSuccessCallback onSuccess, OnFailureCallback onFailure);
    /// `item` needs only its key attributes.
    void DeleteItem(std::string_view table, Json item, OnSuccessCallback onSuccess, OnFailureCallback onFailure);
    void QueryItems(std::string_view table, std::string hashKey, OnItems onSuccess, OnFailureCallback onFailure);
    void GetDataByRequest(std::string_view table, std::vector<std::string> projection, OnItems onSuccess,
                          OnFailureCallback onFailure);

    /// Fails the calls whose time is up. The connector calls this every frame.
    void ExpireLateCalls();

private:
    struct Call;
    using Work = std::function<Json(ICloudTables&, const CloudTable&)>;

    /// A record that cannot be read fails its call.
    template <class T>
    static OnItems Decoding(OnSuccessLoadCallback<T> onSuccess, OnFailureCallback onFailure)
    {
        return [=](const Json& items) {
            T value;
            try {
                ReadJson(items, value);
            } catch (const std::exception& error) {
                return onFailure ? onFailure(CloudError(error.what())) : void();
            }
            if (onSuccess)
                onSuccess(value);
        };
    }

    void Start(std::string_view name, std::string_view table, Work work, OnItems onSuccess,
               OnFailureCallback onFailure);

    std::shared_ptr<ICloudTables> tables;
    bool isEmbedded;
    std::vector<std::shared_ptr<Call>> calls;
};

} // namespace vantor
