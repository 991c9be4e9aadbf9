#pragma once

#include <array>
#include <cstdint>
#include <initializer_list>

inline constexpr int kLayerCount = 32;

// A set of layers, made from their numbers: `Layers::Enemy`, or `{Layers::Ground, Layers::PhysicsObject}`.
class LayerMask {
public:
    constexpr LayerMask() = default;
    constexpr LayerMask(int layer) : m_Bits(1u << layer) {}
    constexpr LayerMask(std::initializer_list<int> layers) {
        for (const int layer : layers) m_Bits |= 1u << layer;
    }
    static constexpr LayerMask All() { return FromBits(~0u); }

    constexpr bool Has(int layer) const { return m_Bits >> layer & 1; }
    constexpr uint32_t Bits() const { return m_Bits; }
    constexpr LayerMask operator|(LayerMask other) const { return FromBits(m_Bits | other.m_Bits); }
    bool operator==(const LayerMask&) const = default;

private:
    static constexpr LayerMask FromBits(uint32_t bits) {
        LayerMask mask;
        mask.m_Bits = bits;
        return mask;
    }

    uint32_t m_Bits = 0;
};

// Which layers meet, as solids and as triggers. It is symmetric, and starts out with none.
class LayerMatrix {
public:
    constexpr LayerMatrix& Meet(int layer, LayerMask others) {
        for (int other = 0; other < kLayerCount; ++other) {
            if (!others.Has(other)) continue;
            m_Rows[layer] = m_Rows[layer] | other;
            m_Rows[other] = m_Rows[other] | layer;
        }
        return *this;
    }
    constexpr LayerMask MetBy(int layer) const { return m_Rows[layer]; }

private:
    std::array<LayerMask, kLayerCount> m_Rows;
};
