#pragma once

#include <QtGlobal>

#include <cstddef>
#include <iterator>

// A forward iterator over a list read by position (`owner->at(i)`), for a
// range-for over rows that are read or picked as they are asked for.
template <class Owner, class Row>
class PositionIterator {
public:
    using iterator_category = std::forward_iterator_tag;
    using value_type = Row;
    using difference_type = std::ptrdiff_t;
    using pointer = const Row*;
    using reference = const Row&;

    PositionIterator(const Owner* owner, qsizetype i) : m_owner(owner), m_i(i) {}
    reference operator*() const { return m_owner->at(m_i); }
    pointer operator->() const { return &m_owner->at(m_i); }
    PositionIterator& operator++() {
        ++m_i;
        return *this;
    }
    bool operator==(const PositionIterator& o) const { return m_i == o.m_i; }
    bool operator!=(const PositionIterator& o) const { return m_i != o.m_i; }

private:
    const Owner* m_owner;
    qsizetype m_i;
};
