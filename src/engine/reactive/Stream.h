#pragma once

#include "engine/reactive/Event.h"
#include "engine/reactive/Property.h"

#include <optional>

namespace vantor {

/// A recipe for watching a source through filters: `Observe(cash).Pairwise().Where(…)`. Each subscriber gets a
/// pipeline of its own. The source must be alive when one subscribes, but need not outlive the subscription.
template <class T>
class Stream {
public:
    using Sink = std::function<void(const T&)>;

    explicit Stream(std::function<Subscription(Sink)> connect) : connect(std::move(connect)) {}

    template <class Handler>
    Subscription Subscribe(Handler handler) const
    {
        return connect([handler = std::move(handler)](const T& value) mutable { CallHandler(handler, value); });
    }

    template <class Predicate>
    Stream Where(Predicate accepts) const
    {
        return Through<T>([accepts](const T& value, const Sink& sink) mutable {
            if (accepts(value))
                sink(value);
        });
    }

    template <class Function>
    auto Select(Function convert) const
    {
        using Result = std::decay_t<std::invoke_result_t<Function, const T&>>;
        return Through<Result>([convert](const T& value, const auto& sink) { sink(convert(value)); });
    }

    Stream Skip(int count) const
    {
        return Where([count](const T&) mutable { return count == 0 || count-- == 0; });
    }

    Stream Take(int count) const
    {
        return Where([count](const T&) mutable { return count > 0 && count-- > 0; });
    }

    /// Drops values that equal the one before.
    Stream Distinct() const
    {
        return Where(
            [last = std::optional<T>()](const T& value) mutable { return std::exchange(last, value) != value; });
    }

    /// Pairs of the previous value and the current one.
    auto Pairwise() const
    {
        return Through<std::pair<T, T>>([last = std::optional<T>()](const T& value, const auto& sink) mutable {
            if (const std::optional<T> previous = std::exchange(last, value))
                sink({*previous, value});
        });
    }

private:
    template <class Result, class Stage>
    Stream<Result> Through(Stage stage) const
    {
        return Stream<Result>([connect = connect, stage](typename Stream<Result>::Sink sink) {
            return connect([stage = stage, sink = std::move(sink)](const T& value) mutable { stage(value, sink); });
        });
    }

    std::function<Subscription(Sink)> connect;
};

template <template <class...> class Source, class T>
Stream<T> Observe(const Source<T>& source)
{
    return Stream<T>([&source](typename Stream<T>::Sink sink) { return source.Subscribe(std::move(sink)); });
}

template <class T>
Stream<T> Observe(const Stream<T>& stream)
{
    return stream;
}

/// A property's changes, without its current value.
template <class T>
Stream<T> Changes(const Property<T>& property)
{
    return Observe(property).Skip(1);
}

/// Fires once: as soon as the flag is true.
inline Stream<bool> FirstTrue(const Property<bool>& flag)
{
    return Observe(flag).Where([](bool value) { return value; }).Take(1);
}

namespace detail {

template <class Function, class... Ts>
auto CombineStreams(Function combine, Stream<Ts>... streams)
{
    using Result = std::decay_t<std::invoke_result_t<Function, const Ts&...>>;
    return Stream<Result>([=](typename Stream<Result>::Sink sink) {
        const auto latest = std::make_shared<std::tuple<std::optional<Ts>...>>();
        const auto emit = [combine, sink](const auto&... values) {
            if ((values && ...))
                sink(combine(*values...));
        };
        std::vector<Subscription> parts;
        const auto feed = [&](const auto& stream, auto& slot) {
            parts.push_back(stream.Subscribe([latest, emit, &slot](const auto& value) {
                slot = value;
                std::apply(emit, *latest);
            }));
        };
        std::apply([&](auto&... slots) { (feed(streams, slots), ...); }, *latest);
        return Subscription::All(std::move(parts));
    });
}

} // namespace detail

/// `combine` of the sources' latest values, once each has one and then whenever any changes.
template <class Function, class... Sources>
auto CombineLatest(Function combine, const Sources&... sources)
{
    return detail::CombineStreams(std::move(combine), Observe(sources)...);
}

} // namespace vantor
