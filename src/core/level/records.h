// The lines of a level file, one record type for each kind of board element. None of this needs a scene.
//
// Positions are thousandths of a unit in the board's plane, rotations whole degrees, `weight` and `w` seat counts.
#pragma once

#include <string>
#include <string_view>
#include <vector>

namespace lanehop {

/// The running counter behind every record's `id`. Each level scene starts it again from 0.
namespace RecordIds {
int Next();
void Reset();
}  // namespace RecordIds

/// Every record T also has `std::string ToString() const` and `bool Read(text)`. Read fills the fields in order and
/// stops at the first bad one; it tells whether the text was well formed.
template <class T>
struct DataEntityBase {
    /// The record's number within its level file, by which other lines refer to it.
    int localId = -1;
    /// Its identity while the level runs; a copy keeps it.
    int id = RecordIds::Next();

    /// Reads what it can. An empty text changes nothing.
    T& ToData(std::string_view text) {
        T& record = static_cast<T&>(*this);
        if (!text.empty()) record.Read(text);
        return record;
    }
    /// A new record from its text.
    static T From(std::string_view text) { return std::move(T().ToData(text)); }
};

/// "color_x_y_rotate_weight_localId"
struct Data_Bus : DataEntityBase<Data_Bus> {
    int color = 0, x = 0, y = 0, rotate = 0, weight = 0;

    Data_Bus() = default;
    Data_Bus(int color, int x, int y, int rotate, int weight)
        : color(color), x(x), y(y), rotate(rotate), weight(weight) {}
    std::string ToString() const;
    bool Read(std::string_view text);
};

/// A vehicle queued in a garage or on a belt: "color.w"
struct Data_Short_Bus : DataEntityBase<Data_Short_Bus> {
    int color = 0, w = 0;

    Data_Short_Bus() = default;
    Data_Short_Bus(int color, int w) : color(color), w(w) {}
    std::string ToString() const;
    bool Read(std::string_view text);
};

/// "color"
struct Data_Passenger : DataEntityBase<Data_Passenger> {
    int color = 0;

    Data_Passenger() = default;
    /// A passenger made by a tool has no `id`.
    explicit Data_Passenger(int color) : color(color) { id = -1; }
    std::string ToString() const;
    bool Read(std::string_view text);
};

/// A place that hands out vehicles: "x_y_r", then "_color.w" for each vehicle, the front one first.
struct VehicleSource {
    int x = 0, y = 0, r = 0;
    std::vector<Data_Short_Bus> buses;

    VehicleSource() = default;
    VehicleSource(int x, int y, int r) : x(x), y(y), r(r) {}
    std::string ToString() const;
    /// Logs a failure.
    bool Read(std::string_view text);
};

struct Data_Gara : DataEntityBase<Data_Gara>, VehicleSource {
    using VehicleSource::VehicleSource;
};

struct Data_ConveyorBelt : DataEntityBase<Data_ConveyorBelt>, VehicleSource {
    using VehicleSource::VehicleSource;
};

/// "isHorizontal.localId.localId..."
struct Data_BusConvoy : DataEntityBase<Data_BusConvoy> {
    int isHorizontal = 0;
    std::vector<int> attachedBusLocalIDs;

    std::string ToString() const;
    bool Read(std::string_view text);
};

/// "x.y.r.length"
struct Data_SafetyPin : DataEntityBase<Data_SafetyPin> {
    int x = 0, y = 0, r = 0, length = 0;

    std::string ToString() const;
    bool Read(std::string_view text);
};

/// "x.y.r.open", where 0 means locked.
struct Data_Barrier : DataEntityBase<Data_Barrier> {
    int x = 0, y = 0, r = 0;
    bool isLock = false;

    std::string ToString() const;
    bool Read(std::string_view text);
};

/// "x.y.r.lockTurn.length"
struct Data_Barricade : DataEntityBase<Data_Barricade> {
    int x = 0, y = 0, r = 0, length = 0, lockTurn = 0;

    std::string ToString() const;
    bool Read(std::string_view text);
};

/// Barriers joined by "_".
struct Data_BarrierMeta : DataEntityBase<Data_BarrierMeta> {
    std::vector<Data_Barrier> BarrierDatas;

    std::string ToString() const;
    bool Read(std::string_view text);
};

/// Barricades joined by "_".
struct Data_UnderConstruction : DataEntityBase<Data_UnderConstruction> {
    std::vector<Data_Barricade> BarricadeDatas;

    std::string ToString() const;
    bool Read(std::string_view text);
};

}  // namespace lanehop
