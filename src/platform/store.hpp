#pragma once

#include <functional>
#include <memory>
#include <string>
#include <string_view>

namespace fb::platform {

/// The store's in-app review sheet. Both steps answer later, on the main thread.
class Review {
public:
    using Done = std::function<void(bool succeeded)>;
    virtual ~Review() = default;

    virtual void request(Done done) = 0;
    virtual void launch(Done done) = 0;
};

/// A download of an asset pack, to be polled once a frame.
struct PackRequest {
    bool isDone = false;
    std::string status = "Pending"; ///< "Loaded" on success.
    std::string error = "NoError";

    bool succeeded() const { return isDone && status == "Loaded" && error == "NoError"; }
};

/// The store's delivery of on-demand asset packs.
class PackDelivery {
public:
    virtual ~PackDelivery() = default;

    virtual std::shared_ptr<const PackRequest> retrieve(std::string_view pack) = 0;
};

Review& review();
PackDelivery& packDelivery();

} // namespace fb::platform
