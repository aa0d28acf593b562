#pragma once

#include <memory>
#include <vector>

// Owns objects and names them by small numbers from 1. The number freed last is the next one handed out.
template <typename Object>
class dcHandleTable {
public:
    int add(std::unique_ptr<Object> object) {
        if (mFree.empty()) {
            mObjects.push_back(std::move(object));
            return static_cast<int>(mObjects.size());
        }
        const int id = mFree.back();
        mFree.pop_back();
        mObjects[id - 1] = std::move(object);
        return id;
    }

    Object* find(int id) const {
        return id >= 1 && id <= static_cast<int>(mObjects.size()) ? mObjects[id - 1].get() : nullptr;
    }

    // `id` names an object.
    void remove(int id) {
        mObjects[id - 1].reset();
        mFree.push_back(id);
    }

    void clear() {
        for (auto& object : mObjects) object.reset();
        mObjects.clear();
        mFree.clear();
    }

private:
    std::vector<std::unique_ptr<Object>> mObjects;
    std::vector<int> mFree;
};
