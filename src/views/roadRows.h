#pragma once
// The items of the fixed trail-map and highway lists and their rows.
#include <array>
#include <optional>
#include <span>
#include <string>

#include "platform/core/ValueObject.h"
#include "platform/ui/RowRenderer.h"

// A plain record of a fixed list: text fields only, named by the table of its type.
template <std::size_t N>
class FixedListItem : public cvl::ValueObject {
public:
    using Texts = std::array<std::optional<std::string>, N>;

    std::span<const cvl::PropertyInfo> properties() const override { return fields(); }
    int propertyIndex(std::string_view name) const override {
        for (std::size_t i = 0; i < N; ++i)
            if (fields()[i].name == name) return static_cast<int>(i);
        return -1;
    }
    cvl::Value readProperty(std::size_t index) const override { return cvl::Value(texts_.at(index)); }
    void writeProperty(std::size_t index, const cvl::Value& value) override { texts_.at(index) = value.optionalText(); }

    const std::optional<std::string>& text(std::size_t index) const { return texts_.at(index); }

protected:
    explicit FixedListItem(Texts texts) : texts_(std::move(texts)) {}
    virtual std::span<const cvl::PropertyInfo, N> fields() const = 0;

private:
    Texts texts_;
};

// One trail map: its name, thumbnail, a line under the name and the large map picture.
class TrailMapItem final : public FixedListItem<4> {
public:
    static constexpr cvl::PropertyInfo table[] = {{"mapName", cvl::PropertyKind::String},
                                                  {"mapTumb", cvl::PropertyKind::String},
                                                  {"subtitle", cvl::PropertyKind::String},
                                                  {"maplardge", cvl::PropertyKind::String}};

    TrailMapItem(std::string mapName, std::string mapTumb, std::string subtitle, std::string maplardge)
        : FixedListItem({std::move(mapName), std::move(mapTumb), std::move(subtitle), std::move(maplardge)}) {}

    std::string_view entityName() const override { return "TrailMapItem"; }
    const std::optional<std::string>& mapName() const { return text(0); }
    const std::optional<std::string>& mapTumb() const { return text(1); }
    const std::optional<std::string>& subtitle() const { return text(2); }
    const std::optional<std::string>& maplardge() const { return text(3); }

protected:
    std::span<const cvl::PropertyInfo, 4> fields() const override { return table; }
};

// One highway: its name, thumbnail, a line under the name and its conditions page.
class HighwayItem final : public FixedListItem<4> {
public:
    static constexpr cvl::PropertyInfo table[] = {{"highway", cvl::PropertyKind::String},
                                                  {"thumb", cvl::PropertyKind::String},
                                                  {"subtitle", cvl::PropertyKind::String},
                                                  {"conditionsUrl", cvl::PropertyKind::String}};

    HighwayItem(std::string highway, std::string thumb, std::string subtitle, std::string conditionsUrl)
        : FixedListItem({std::move(highway), std::move(thumb), std::move(subtitle), std::move(conditionsUrl)}) {}

    std::string_view entityName() const override { return "HighwayItem"; }
    const std::optional<std::string>& highway() const { return text(0); }
    const std::optional<std::string>& thumb() const { return text(1); }
    const std::optional<std::string>& subtitle() const { return text(2); }
    const std::optional<std::string>& conditionsUrl() const { return text(3); }

protected:
    std::span<const cvl::PropertyInfo, 4> fields() const override { return table; }
};

// A trail map: its thumbnail, name, the line under it and the arrow.
class listTrailMapsRow : public cvl::ui::RowRenderer {
public:
    static constexpr int iconSize = 100;
    listTrailMapsRow();
};

// A highway: its thumbnail, name, the line under it and the arrow.
class highwaylistRow : public cvl::ui::RowRenderer {
public:
    static constexpr int iconSize = 100;
    highwaylistRow();
};
