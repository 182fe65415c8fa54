/*
 * Declares a record of 64 properties whose reads and writes pass through a ManagedRecordStore
 * while one holds it. A read offers the field to the store and keeps a differing answer; a write
 * updates the field first and then reports the old and new values. With no store, the record works
 * from its own fields and dispatches changes itself. Its metadata is made during construction, not
 * on demand.
 */
#pragma once
// One category of the business directory: a managed record.
#include "valueObjects/TableEntityMetadata.h"

// The seven language variants of a text, suffixes 1 to 7.
#define CVL_SEVEN_TEXTS(X, base)                                                        \
    X(String, base##1, Optional, Default) X(String, base##2, Optional, Default)          \
    X(String, base##3, Optional, Default) X(String, base##4, Optional, Default)          \
    X(String, base##5, Optional, Default) X(String, base##6, Optional, Default)          \
    X(String, base##7, Optional, Default)

// kind, name, required, initial value; in declared order.
#define CVL_LISTINGCATEGORY_PROPERTIES(X)   \
    X(Int, id, Required, Default)           \
    X(Int, root_id, Optional, Default)      \
    X(Int, left, Optional, Default)         \
    X(Int, right, Optional, Default)        \
    X(String, lang, Optional, Default)      \
    CVL_SEVEN_TEXTS(X, title)               \
    X(Int, category_id, Optional, Default)  \
    X(String, featured, Optional, Default)  \
    CVL_SEVEN_TEXTS(X, seo_description)     \
    CVL_SEVEN_TEXTS(X, page_title)          \
    CVL_SEVEN_TEXTS(X, friendly_url)        \
    CVL_SEVEN_TEXTS(X, keywords)            \
    CVL_SEVEN_TEXTS(X, seo_keywords)        \
    CVL_SEVEN_TEXTS(X, content)             \
    X(Int, active_listing, Optional, Default) \
    CVL_SEVEN_TEXTS(X, full_friendly_url)

namespace cvl {

class _ListingCategoryEntityMetadata;

namespace records {
struct ListingCategoryTable {
    static constexpr std::string_view entityName = "ListingCategory";
    static constexpr std::string_view identity = "id";
    using Metadata = _ListingCategoryEntityMetadata;
    // Each CVL_SEVEN_TEXTS takes seven consecutive indices: after lang at 4, title1 to title7 are
    // 5 to 11 and category_id is 12.
    CVL_PROPERTY_TABLE(CVL_LISTINGCATEGORY_PROPERTIES)
};
}  // namespace records

class _Super_ListingCategory : public records::ManagedValueRecord<records::ListingCategoryTable> {
public:
    // Has to be written out because the store constructor below suppresses the implicit one; the
    // store defaults to null, so the record begins unmanaged.
    _Super_ListingCategory() = default;
    // A store is told of each write, even one that leaves the value as it was; without a store,
    // only a real change is dispatched.
    CVL_RECORD_MEMBERS(CVL_LISTINGCATEGORY_PROPERTIES)

protected:
    // A record that a store holds from its construction on.
    explicit _Super_ListingCategory(ManagedRecordStore* store) : ManagedValueRecord(store) {}
};

class ListingCategory : public _Super_ListingCategory {
public:
    ListingCategory() = default;
    CVL_RECORD_CLASS_HOOKS(ListingCategory)

protected:
    // The store is called before this constructor's body runs: ManagedValueRecord sets it and
    // writes _model to it while the fields still hold their initial values.
    explicit ListingCategory(ManagedRecordStore* store) : _Super_ListingCategory(store) {}
};

class _ListingCategoryEntityMetadata final
    : public records::TableEntityMetadata<records::ManagedValueRecord<records::ListingCategoryTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
