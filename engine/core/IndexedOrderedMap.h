#pragma once
// IndexedOrderedMap: the object type of vel::Json. Keys keep their insertion
// order (files are written in the order they were read or built), as with
// nlohmann's ordered_map, but a hash index beside the ordered store makes
// lookup and insertion O(1) on average: reading an object of n keys costs
// O(n), not O(n²). Erasing rebuilds the index of the entries after the erased
// ones (objects are rarely erased from).
//
// Only the members nlohmann::basic_json uses on its object type are provided,
// each keeping the index in step; the vector base is not to be changed
// directly.

#include <algorithm>
#include <cstddef>
#include <functional>
#include <initializer_list>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>
#include <string_view>
#include <type_traits>
#include <unordered_map>
#include <utility>
#include <vector>

namespace vel {

template <class Key, class T, class IgnoredLess = std::less<Key>,
          class Allocator = std::allocator<std::pair<const Key, T>>>
struct IndexedOrderedMap : std::vector<std::pair<const Key, T>, Allocator> {
    using key_type = Key;
    using mapped_type = T;
    using Container = std::vector<std::pair<const Key, T>, Allocator>;
    using iterator = typename Container::iterator;
    using const_iterator = typename Container::const_iterator;
    using size_type = typename Container::size_type;
    using value_type = typename Container::value_type;
    using key_compare = std::equal_to<>;

    IndexedOrderedMap() = default;
    explicit IndexedOrderedMap(const Allocator& alloc) : Container{alloc} {}
    template <class It>
    IndexedOrderedMap(It first, It last, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(first, last);
    }
    IndexedOrderedMap(std::initializer_list<value_type> init, const Allocator& alloc = Allocator()) : Container{alloc} {
        insert(init.begin(), init.end());
    }

    std::pair<iterator, bool> emplace(const key_type& key, T&& t) {
        if (auto it = find(key); it != this->end()) return {it, false};
        Container::emplace_back(key, std::forward<T>(t));
        index_.emplace(this->back().first, this->size() - 1);
        return {std::prev(this->end()), true};
    }
    template <class KeyType, std::enable_if_t<!std::is_same_v<std::decay_t<KeyType>, key_type> &&
                                                  std::is_constructible_v<std::string_view, const KeyType&>,
                                              int> = 0>
    std::pair<iterator, bool> emplace(KeyType&& key, T&& t) {
        if (auto it = find(key); it != this->end()) return {it, false};
        Container::emplace_back(std::forward<KeyType>(key), std::forward<T>(t));
        index_.emplace(this->back().first, this->size() - 1);
        return {std::prev(this->end()), true};
    }

    T& operator[](const key_type& key) { return emplace(key, T{}).first->second; }
    template <class KeyType, std::enable_if_t<!std::is_same_v<std::decay_t<KeyType>, key_type> &&
                                                  std::is_constructible_v<std::string_view, const KeyType&>,
                                              int> = 0>
    T& operator[](KeyType&& key) {
        return emplace(std::forward<KeyType>(key), T{}).first->second;
    }
    const T& operator[](const key_type& key) const { return at(key); }
    template <class KeyType, std::enable_if_t<!std::is_same_v<std::decay_t<KeyType>, key_type> &&
                                                  std::is_constructible_v<std::string_view, const KeyType&>,
                                              int> = 0>
    const T& operator[](KeyType&& key) const {
        return at(std::forward<KeyType>(key));
    }

    template <class KeyType>
    T& at(const KeyType& key) {
        auto it = find(key);
        if (it == this->end()) throw std::out_of_range("key not found");
        return it->second;
    }
    template <class KeyType>
    const T& at(const KeyType& key) const {
        auto it = find(key);
        if (it == this->end()) throw std::out_of_range("key not found");
        return it->second;
    }

    template <class KeyType>
    size_type erase(const KeyType& key) {
        auto it = find(key);
        if (it == this->end()) return 0;
        erase(it);
        return 1;
    }
    iterator erase(iterator pos) { return erase(pos, std::next(pos)); }
    iterator erase(iterator first, iterator last) {
        if (first == last) return first;
        const auto affected = std::distance(first, last);
        const auto offset = std::distance(Container::begin(), first);
        for (auto it = first; it != last; ++it) index_.erase(index_.find(std::string_view(it->first)));
        // Keys are const: the entries after the gap are rebuilt in place.
        for (auto it = first; std::next(it, affected) != Container::end(); ++it) {
            it->~value_type();
            new (&*it) value_type{std::move(*std::next(it, affected))};
        }
        Container::resize(this->size() - static_cast<size_type>(affected));
        for (size_type i = static_cast<size_type>(offset); i < this->size(); ++i)
            index_.find(std::string_view(Container::operator[](i).first))->second = i;
        return Container::begin() + offset;
    }

    template <class KeyType>
    size_type count(const KeyType& key) const {
        return index_.count(std::string_view(key));
    }

    template <class KeyType>
    iterator find(const KeyType& key) {
        auto it = index_.find(std::string_view(key));
        return it == index_.end() ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(it->second);
    }
    template <class KeyType>
    const_iterator find(const KeyType& key) const {
        auto it = index_.find(std::string_view(key));
        return it == index_.end() ? this->end() : this->begin() + static_cast<std::ptrdiff_t>(it->second);
    }

    std::pair<iterator, bool> insert(value_type&& value) { return emplace(value.first, std::move(value.second)); }
    std::pair<iterator, bool> insert(const value_type& value) {
        if (auto it = find(value.first); it != this->end()) return {it, false};
        Container::push_back(value);
        index_.emplace(this->back().first, this->size() - 1);
        return {std::prev(this->end()), true};
    }
    template <class InputIt, class = std::enable_if_t<std::is_convertible_v<
                                 typename std::iterator_traits<InputIt>::iterator_category, std::input_iterator_tag>>>
    void insert(InputIt first, InputIt last) {
        for (auto it = first; it != last; ++it) insert(*it);
    }

    void clear() noexcept {
        Container::clear();
        index_.clear();
    }

  private:
    struct Hash {
        using is_transparent = void;
        size_t operator()(std::string_view s) const noexcept { return std::hash<std::string_view>{}(s); }
    };
    // Key → position. The index holds its own copies of the keys: the
    // entries' strings move when the vector grows.
    std::unordered_map<Key, size_type, Hash, std::equal_to<>> index_;
};

}  // namespace vel
