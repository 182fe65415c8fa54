/*
 * Builds a wide record from a single list, with storage, index numbers and descriptors in
 * EventTable and typed accessors in _Super_Event. A write by index is converted to the property's
 * kind, passed to the typed setter and stored by ValueRecord only if it is a change, which
 * listeners then hear about. Reads return the stored field as it is. The list order fixes the
 * indices, so inserting a property in the middle renumbers those after it.
 */
#pragma once
// One event of the town guide.
#include "valueObjects/TableEntityMetadata.h"

// kind, name, required, initial value; in declared order.
#define CVL_EVENT_PROPERTIES(X) \
    X(Int, legacy_id, Optional, Default) \
    X(Int, importID, Optional, Default) \
    X(Int, account_id, Optional, Default) \
    X(String, discount_id, Optional, Default) \
    X(String, seo_title, Optional, Default) \
    X(String, friendly_url, Optional, Default) \
    X(Int, location_1, Optional, Default) \
    X(Int, location_2, Optional, Default) \
    X(Int, location_3, Optional, Default) \
    X(Int, location_4, Optional, Default) \
    X(Int, location_5, Optional, Default) \
    X(String, description2, Optional, Default) \
    X(String, description3, Optional, Default) \
    X(String, description4, Optional, Default) \
    X(String, description5, Optional, Default) \
    X(String, description6, Optional, Default) \
    X(String, description7, Optional, Default) \
    X(String, seo_description1, Optional, Default) \
    X(String, seo_description2, Optional, Default) \
    X(String, seo_description3, Optional, Default) \
    X(String, seo_description4, Optional, Default) \
    X(String, seo_description5, Optional, Default) \
    X(String, seo_description6, Optional, Default) \
    X(String, seo_description7, Optional, Default) \
    X(String, long_description2, Optional, Default) \
    X(String, long_description3, Optional, Default) \
    X(String, long_description4, Optional, Default) \
    X(String, long_description5, Optional, Default) \
    X(String, long_description6, Optional, Default) \
    X(String, long_description7, Optional, Default) \
    X(String, keywords1, Optional, Default) \
    X(String, keywords2, Optional, Default) \
    X(String, keywords3, Optional, Default) \
    X(String, keywords4, Optional, Default) \
    X(String, keywords5, Optional, Default) \
    X(String, keywords6, Optional, Default) \
    X(String, keywords7, Optional, Default) \
    X(String, seo_keywords1, Optional, Default) \
    X(String, seo_keywords2, Optional, Default) \
    X(String, seo_keywords3, Optional, Default) \
    X(String, seo_keywords4, Optional, Default) \
    X(String, seo_keywords5, Optional, Default) \
    X(String, seo_keywords6, Optional, Default) \
    X(String, seo_keywords7, Optional, Default) \
    X(String, has_start_time, Optional, Default) \
    X(String, has_end_time, Optional, Default) \
    X(String, end_time, Optional, Default) \
    X(String, location, Optional, Default) \
    X(String, zip5, Optional, Default) \
    X(Number, latitude, Optional, Default) \
    X(Number, longitude, Optional, Default) \
    X(String, maptuning, Optional, Default) \
    X(String, contact_name, Optional, Default) \
    X(String, status, Optional, Default) \
    X(Int, level, Optional, Default) \
    X(Int, random_number, Optional, Default) \
    X(Int, cat_1_id, Optional, Default) \
    X(Int, parcat_1_level1_id, Optional, Default) \
    X(Int, parcat_1_level2_id, Optional, Default) \
    X(Int, parcat_1_level3_id, Optional, Default) \
    X(Int, parcat_1_level4_id, Optional, Default) \
    X(Int, cat_2_id, Optional, Default) \
    X(Int, parcat_2_level1_id, Optional, Default) \
    X(Int, parcat_2_level2_id, Optional, Default) \
    X(Int, parcat_2_level3_id, Optional, Default) \
    X(Int, parcat_2_level4_id, Optional, Default) \
    X(Int, cat_3_id, Optional, Default) \
    X(Int, parcat_3_level1_id, Optional, Default) \
    X(Int, parcat_3_level2_id, Optional, Default) \
    X(Int, parcat_3_level3_id, Optional, Default) \
    X(Int, parcat_3_level4_id, Optional, Default) \
    X(Int, cat_4_id, Optional, Default) \
    X(Int, parcat_4_level1_id, Optional, Default) \
    X(Int, parcat_4_level2_id, Optional, Default) \
    X(Int, parcat_4_level3_id, Optional, Default) \
    X(Int, parcat_4_level4_id, Optional, Default) \
    X(Int, cat_5_id, Optional, Default) \
    X(Int, parcat_5_level1_id, Optional, Default) \
    X(Int, parcat_5_level2_id, Optional, Default) \
    X(Int, parcat_5_level3_id, Optional, Default) \
    X(Int, parcat_5_level4_id, Optional, Default) \
    X(String, fulltextsearch_keyword, Optional, Default) \
    X(String, fulltextsearch_where, Optional, Default) \
    X(String, recurring, Optional, Default) \
    X(Int, day, Optional, Default) \
    X(String, dayofweek, Optional, Default) \
    X(String, week, Optional, Default) \
    X(Int, month, Optional, Default) \
    X(String, repeat_event, Optional, Default) \
    X(Int, number_views, Optional, Default) \
    X(Int, map_zoom, Optional, Default) \
    X(Int, package_id, Optional, Default) \
    X(Number, package_price, Optional, Default) \
    X(String, backlink, Optional, Default) \
    X(String, long_description1, Optional, Default) \
    X(String, phone, Optional, Default) \
    X(Date, until_date, Optional, Default) \
    X(String, zip_code, Optional, Default) \
    X(String, description1, Optional, Default) \
    X(Date, renewal_date, Optional, Default) \
    X(Int, thumb_id, Optional, Default) \
    X(Date, entered, Optional, Default) \
    X(String, type, Optional, Default) \
    X(Int, image_id, Optional, Default) \
    X(String, url, Optional, Default) \
    X(Int, id, Required, Default) \
    X(String, title, Optional, Default) \
    X(Date, end_date, Optional, Default) \
    X(Date, updated, Optional, Default) \
    X(String, address, Optional, Default) \
    X(String, email, Optional, Default) \
    X(String, prefix, Optional, Default) \
    X(String, start_time, Optional, Default) \
    X(Date, start_date, Optional, Default)

namespace cvl {

class _EventEntityMetadata;

namespace records {
struct EventTable {
    static constexpr std::string_view entityName = "Event";
    // Names a property of the list by its text, so renaming id there needs the same change here.
    // id is also Required, but as an Int it starts at 0 and gets no required check.
    static constexpr std::string_view identity = "id";
    using Metadata = _EventEntityMetadata;
    // Enumerators count from 0, so legacy_id is 0, importID 1 and account_id 2; the properties and
    // required arrays expand from the same list, which keeps properties[2] and required[2] both
    // about account_id.
    CVL_PROPERTY_TABLE(CVL_EVENT_PROPERTIES)
};
}  // namespace records

// The generated accessors are not virtual: a member added to Event under a property's name hides
// that getter and setter, while readProperty() and writeProperty() go on calling the ones here.
class _Super_Event : public records::ValueRecord<records::EventTable> {
public:
    // Writing the text "12" to index 0 converts it to 12 and calls legacy_id(12), which replaces
    // the initial 0 and, if there are listeners, dispatches a change from 0 to 12. latitude,
    // longitude and package_price need a difference above 0.0001: after 40.7128, a latitude of
    // 40.71285 is dropped. Dates are compared by identity, so another date object for the same day
    // is a change. An unknown index reads as an empty Value and ignores writes.
    CVL_RECORD_MEMBERS(CVL_EVENT_PROPERTIES)
};

class Event : public _Super_Event {
public:
    // recordType() builds its RecordType once, on the first call, and returns the same reference
    // afterwards; its factory calls make_shared<Event>(), so Event must keep a public default
    // constructor.
    CVL_RECORD_CLASS_HOOKS(Event)
};

// Based on the same ValueRecord specialisation as _Super_Event, because _model() constructs it
// from a reference to that type; the inherited constructors are what accept it.
class _EventEntityMetadata final
    : public records::TableEntityMetadata<records::ValueRecord<records::EventTable>> {
public:
    using TableEntityMetadata::TableEntityMetadata;
};

}  // namespace cvl
